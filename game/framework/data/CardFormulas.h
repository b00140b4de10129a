#pragma once

#include "game/framework/data/RowData.h"

#include <utility>

// How both the game and the server read the card and shop tables.
namespace orvane {

// What a card's skill raises.
enum class CARD_SKILLS_VALUE { TapDamage = 1, HeroDamage = 2, CritProb = 3, CritRatio = 4 };

// Values of the CARDBASE column "cardConstellation" besides the twelve signs.
constexpr int kCardServesCrystal = 0;
constexpr int kCardServesEveryone = 13;

// The CARDBASE "needDebris" of a top level.
constexpr int kNoNextCardLevel = -1;

// The GOODS column "type".
enum class GoodsType { Gem = 1, Draw = 2, Gold = 3 };

// The size of a purchase, which is also the place of its price in the GOODS column "Diamond".
enum class Batch { One, Ten };

// The sum of a CARDBASE row's skills of one kind.
inline float cardSkillValue(const RowData& card, CARD_SKILLS_VALUE kind) {
    constexpr std::pair<const char*, const char*> kSkillColumns[] = {
        {"SkillEffect1", "SkillData1"}, {"SkillEffect2", "SkillData2"}, {"SkillEffect3", "SkillData3"}};

    float sum = 0;
    for (const auto& [effect, value] : kSkillColumns)
        if (card.getIntData(effect) == static_cast<int>(kind)) sum += card.getFloatData(value);
    return sum;
}

} // namespace orvane
