#pragma once

#include "engine/core/Ref.h"
#include "game/framework/Model.h"

#include <map>
#include <vector>

namespace orvane {

enum class SIGN_EVENT_TYPE { MonthLoaded, Signed };

enum class SignState {
    Open,        // today, not yet signed
    Signed,      // an earlier day, or today with the VIP level too low for more
    VipOpen,     // today, signed once, and the VIP claim waits
    AllReceived, // today
    Later,
};

// One day of the calendar.
struct LayerSignParam : engine::Ref {
    static LayerSignParam* create() { return engine::make<LayerSignParam>(); }

    bool canClaim() const { return state == SignState::Open || state == SignState::VipOpen; }

    int time = -1;
    int item = 0;
    int amount = 0;
    bool hasVipBonus = false;
    int levelVip = -1; // from this VIP level on the reward is doubled
    int mutiple = -1;
    int id = -1;
    SignState state = SignState::Later;
};

// The month's counters, and the reward for accumulated days.
struct tagSign_Record_Info {
    int xingzuoType = -1; // the month's constellation
    std::string keepTime;
    int monthNum = 0;     // days signed this month
    int currentIndex = 0; // today's cell
    SignState currentStat = SignState::Open;
    int cumulateNum = 0;
    int conSign = 0; // the days that the accumulated reward needs
    int cumulateId = -1;
    std::map<int, int> cumulateItems; // amounts by template id
};

// The monthly sign-in calendar. Its cells advance by days signed, not by date.
class LayerSignModel : public Model<LayerSignModel> {
public:
    using Days = std::vector<engine::RefPtr<LayerSignParam>>;

    LayerSignModel() { markOpened(); }

    void parseSignListData(JsonView data);
    void parseSignGetData(JsonView data);

    bool isLoaded() const { return loaded_; }
    const Days& getDays() const { return days_; }
    const tagSign_Record_Info& getRecord() const { return record_; }
    // What the last claim gave: amounts as shown, by template id.
    const std::map<int, std::string>& getSignRewards() const { return signRewards_; }
    // True while a day can be signed or claimed.
    bool hasActived() const;

    // The server time at which the calendar was last shown.
    std::int64_t getLastOpenTime() const { return lastOpenTime_; }
    void markOpened();

private:
    LayerSignParam* readDay(JsonView json, int index) const;

    Days days_;
    tagSign_Record_Info record_;
    std::int64_t lastOpenTime_ = 0;
    bool loaded_ = false;
    std::map<int, std::string> signRewards_;
};

} // namespace orvane
