#pragma once

#include "server/world/Player.h"

#include <compare>

namespace orvane::server {

struct Wave {
    int stage = 0;  // a STAGE id
    int number = 1; // from 1

    auto operator<=>(const Wave&) const = default;
    void fields(auto& field) {
        field("stage", stage);
        field("number", number);
    }
};

struct StageProgress {
    static constexpr std::string_view kKey = "stages";
    Wave next; // the first wave not won yet; the table's last wave stays it for ever
    void fields(auto& field) { field("next", next); }
};

bool isBossStage(Tables& tables, int stage);
// The BARRIER row; null when the stage has no such wave.
const RowData* findWave(Tables& tables, Wave wave);
// The last wave of all is followed by itself.
Wave waveAfter(Tables& tables, Wave wave);
// The wave that a player repeats while the boss of `stage` is too strong.
Wave waveBeforeBoss(Tables& tables, int stage);

// Refuses, with the words that the game's own gate shows, unless the player has passed the stage that the feature's
// SYSTEM row names.
void requireFeatureOpen(const Player& player, int feature);

// Where the player's game takes up fighting: never at a boss, which would be fought without its clock.
Wave resumePoint(const Player& player);
// The gold that this player earns in that much time away.
ValueUnit idleGold(Player& player, Seconds time);

} // namespace orvane::server
