#pragma once

#include "game/battle/FightTypes.h"
#include "game/framework/Controller.h"

namespace orvane {

// Starts, ends and breaks off fights, and settles a won wave with the server. All state is FightModel's.
class FightController final : public Controller<FightController> {
public:
    FIGHT_BEGIN_RESULT handleFight(FIGHT_TYPE type);
    // The regular end: the wave is dead, or the boss clock has run out.
    void endFight();
    // Aborts the fight unless it outranks `type`, and then gives false. The caller starts the next one.
    bool breakFight(FIGHT_TYPE type);

    void onRecvMessage(int id, const char* json) override;

private:
    void onFightEnd();
    void onArenaFightEnd();
    void onFightBreaked();
    void handleSettlement();
    void processSettlement(const Reply& reply);
};

} // namespace orvane
