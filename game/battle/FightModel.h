#pragma once

#include "game/battle/FightTypes.h"
#include "game/battle/Monster.h"
#include "game/framework/Model.h"
#include "game/framework/utils/Masked.h"

#include <array>
#include <map>
#include <vector>

namespace orvane {

struct tagElementInfo;

enum class FIGHT_OBS_TYPE {
    HeroPlaced = 1001, // the data is a HeroPlacement
    Ended = 1002,
    Settled = 1003, // the wave's drops, a tagElementInfo or null
    Began = 1004,   // the FIGHT_TYPE
};

// What a won wave reports to the server.
enum class enDATA_TIMES_TYPE { Taps, CriticalTaps, ActiveSkills, TapGold, All };

struct HeroPlacement {
    int skinType;
    int row;
};

// The fight on the main scene: its kind, monsters, boss clock and counters, and where the heroes stand.
// Lives until logout, so that nothing of one account's fight reaches the next.
class FightModel : public Model<FightModel> {
public:
    using Monsters = std::vector<engine::RefPtr<Monster>>;
    // The skin types in each row, left to right. Row 1 is the front.
    using Formation = std::map<int, std::vector<int>>;

    static constexpr int kRowCount = 3;
    static constexpr std::size_t rowCapacity(int row) { return 6 - row; }

    // --- A fight's life, driven by FightController ---

    FIGHT_BEGIN_RESULT onFightBegin(FIGHT_TYPE type);
    void onFightEnd();
    void onFightFinished(bool won, const tagElementInfo* drops);

    // Of the running fight, or else of the last one.
    FIGHT_TYPE getFightType() const { return type_; }
    void setFightType(FIGHT_TYPE type) { type_ = type; }
    // Begun and not yet ended.
    bool isFighting() const { return fighting_; }
    // A won wave waits for the server's reply, and no other wave has begun since. An arena fight may run meanwhile.
    bool isSettling() const { return settling_; }
    void setSettling(bool settling) { settling_ = settling; }

    float getBossTime() const { return bossTime_; }
    void setBossTime(float seconds) { bossTime_ = seconds; }
    // The wave's last monster has finished dying.
    bool isFieldCleared() const { return fieldCleared_; }
    void setFieldCleared(bool cleared) { fieldCleared_ = cleared; }

    // --- Monsters ---

    const Monsters& getAllMonster() const { return monsters_; }
    std::vector<Monster*> getAllValidMonster() const;
    // These two give null when there is none.
    Monster* getRandomMonster() const;
    Monster* getMonsterById(int id) const;
    bool isAllMonsterDead() const;
    // Summed over the wave.
    ValueUnit getTotalDamage() const;
    ValueUnit getTotalMaxHP() const;

    // --- Formation ---

    // As last stored, if that shows exactly the open heroes; otherwise in slot order.
    Formation getFormation();
    void updateFormation(const Formation& formation);
    // Gives a newly recruited hero the first free place.
    void setOrvaneOnField(int skinType);

    // --- Counters ---

    void addTimes(enDATA_TIMES_TYPE kind, int amount);
    int getTimes(enDATA_TIMES_TYPE kind) const { return times_.at(static_cast<std::size_t>(kind)); }
    void resetTimes(enDATA_TIMES_TYPE kind);

private:
    bool initMonster();
    void addMonster(int templateId, const ValueUnit& hp);
    ValueUnit total(ValueUnit (Monster::*value)() const) const;
    // The row that took the hero, or 0 when all are full.
    int placeInFirstFreeRow(int skinType);
    void recordFormation();

    FIGHT_TYPE type_ = FIGHT_TYPE::Normal;
    Monsters monsters_;
    Formation formation_;
    Masked<float> bossTime_;
    bool fieldCleared_ = false;
    bool fighting_ = false;
    bool settling_ = false;
    std::array<int, static_cast<std::size_t>(enDATA_TIMES_TYPE::All)> times_{};
};

} // namespace orvane
