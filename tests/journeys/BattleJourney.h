#pragma once

#include "game/battle/FightModel.h"
#include "game/battle/views/MonsterField.h"
#include "game/battle/views/UIMonster.h"
#include "game/framework/net/ICommListener.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/net/SocketCommunicator.h"
#include "game/player/BarrierModel.h"
#include "tests/support/Journey.h"

namespace orvane::test {

// A journey on the battlefield.
class BattleJourney : public Journey {
protected:
    // Stages whose monsters outlast whatever a test does to them, and a crystal that has all seven skills.
    static constexpr int kToughStage = 10601;
    static constexpr int kToughEvening = 10603;
    static constexpr int kMasterLevel = 180;
    static constexpr Vec2 kOnTheField{360, 400};

    // Counts the server's replies to one kind of request.
    class Replies final : public ICommListener {
    public:
        explicit Replies(int id) : id_(id) { SocketCommunicator::getInstance()->addListener(this); }
        void onRecvMessage(int id, const char*) override { count += id == id_; }
        int count = 0;

    private:
        int id_;
    };

    static FightModel& fight() { return *FightModel::getInstance(); }
    // The stage and the wave.
    static std::pair<int, int> place() {
        return {BarrierModel::getInstance()->getCurStageId(), BarrierModel::getInstance()->getCurWaveIndex()};
    }
    const std::vector<UIMonster*>& monsters() { return player.node<MonsterField>("MonsterField").getMonsterViews(); }

    void waitForMonsters() {
        const auto allStand = [] { return fight().getAllValidMonster().size() == fight().getAllMonster().size(); };
        player.waitUntil(allStand, 10, "the wave to stand on the field");
    }
    void tapTheField(int times = 1) {
        for (int i = 0; i < times; ++i)
            player.tapAt(kOnTheField).advance(0.1);
    }
    // Leaves each monster one hit from death.
    static void weakenMonsters() {
        for (Monster* monster : fight().getAllMonster())
            monster->setMaxHP(monster->getCurHP() + 0.001);
    }
    void cast(int skillId) { player.drag("Skill_" + std::to_string(skillId), {0, 80}).advance(0.5); }
};

} // namespace orvane::test
