#pragma once

#include "game/framework/Model.h"
#include "game/framework/utils/ValueUnit.h"
#include "game/player/heroes/RoleTypes.h"

#include <cstdint>
#include <string>
#include <utility>

namespace orvane {

struct _tagMain_Info {
    std::int64_t diamond = 0;
    std::int64_t charm = 0;
    ValueUnit coin;
    std::int64_t shiningStone = 0;
    std::int64_t pvpScore = 0;
    std::string name;
    ROLE_APPEND_TYPE playerOrvaneType = kFirstSkin;
    int vipLv = 0;
    int vipExp = 0;
    int nowLevelExp = 0;    // VIP experience at which the current level began
    int nextLevelExp = 0;   // and at which the next one begins
    int nextLevelMoney = 0; // still to recharge for the next level
};

struct tagOfflineSettlement {
    int offlineTime = 0; // seconds
    ValueUnit offlineGold;
    int offlineVipTime = 0; // the seconds of offlineTime that earned the VIP bonus

    void clear() { *this = {}; }
};

// The player's currencies, name and VIP progress, and the dispatcher of the login payload. Lives until logout.
// Its notifications carry no type and no data.
class MainModel : public Model<MainModel> {
public:
    // Fills the record and hands each section of the login payload to the model that owns it.
    void initData(JsonView payload);
    // Applies a reply's "changeInfo", whose values are new totals; `withPack` also applies its items.
    void updateData(JsonView changeInfo, bool withPack);
    // Does not notify: the caller's updateData() follows.
    void updateVipInfo(JsonView data);
    // For those who changed the record through getMainInfo().
    void notify() { notifyObservers(); }

    _tagMain_Info* getMainInfo() { return &info_; }
    std::int64_t getDiamond() const { return info_.diamond; }
    std::int64_t getCharm() const { return info_.charm; }
    const ValueUnit& getCoin() const { return info_.coin; }
    std::int64_t getShiningStone() const { return info_.shiningStone; }
    void setShiningStone(std::int64_t total) { info_.shiningStone = total; }
    std::int64_t getPvpStore() const { return info_.pvpScore; }
    int getVipLv() const { return info_.vipLv; }

    std::string getNickName() const { return info_.name; }
    void setNickName(std::string name) { info_.name = std::move(name); }

    ROLE_APPEND_TYPE getPlayerOrvaneType() const { return info_.playerOrvaneType; }
    void setPlayerOrvane(ROLE_APPEND_TYPE skin) { info_.playerOrvaneType = skin; }
    int getPlayerOrvaneResId() const;

    // Hands the earnings out once: a second call finds none.
    tagOfflineSettlement getOfflineSettlement() { return std::exchange(offline_, {}); }

private:
    void readRecord(JsonView payload);

    _tagMain_Info info_;
    tagOfflineSettlement offline_;
};

} // namespace orvane
