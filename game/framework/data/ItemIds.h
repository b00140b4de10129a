#pragma once

// TOOLS template ids that the code knows by name.
namespace orvane::item {

constexpr int kGold = 10001;
constexpr int kDiamond = 10002;
constexpr int kShiningStone = 10004;
constexpr int kArenaScore = 10005;
constexpr int kStarDebris = 22000;

// Values of the TOOLS column "itemTyp".
enum Type : int {
    Currency = 1,
    Card = 2,
    Gem = 4,
    Debris = 10,
    Deck = 11,
    Equipment = 12,
    Material = 13, // equipment fragments too
};

} // namespace orvane::item
