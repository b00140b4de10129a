#pragma once

#include "game/player/MainModel.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/RoleModel.h"

// Figures of the running game's models that many journeys look at.
namespace orvane::test {

inline double gold() {
    return MainModel::getInstance()->getCoin().toDouble();
}

inline int crystalLevel() {
    return RoleModel::getInstance()->getCrystalBaseRole()->getLevel();
}

} // namespace orvane::test
