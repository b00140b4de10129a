#pragma once

#include "game/framework/ui/INodeParam.h"
#include "game/framework/utils/ValueUnit.h"

#include <map>
#include <string>

namespace orvane {

// An opponent in the arena.
struct Area_Eneny_Info {
    int ranking = 0;
    int vipLevel = 0;
    std::string nickname;
    ValueUnit dps;  // what a challenger must deal within the fight
    int skinId = 0; // a ROLEAPPEND row
};

// The player's own standing. The counts are today's.
struct Area_Palyer_Info {
    int ranking = 0;
    int vipLevel = 0;
    std::string nickname;
    ValueUnit dps;
    int constellationId = 0;  // a ROLEAPPEND row
    int pvpRefurbishTime = 0; // refreshes of the opponents left
    int lessCount = 0;        // challenges left
    int lessBuyCount = 0;     // challenges that can still be bought
    int cost = 0;             // diamonds for one more challenge
    int uprank = 0;           // places gained in the last fight
};

// A good of the arena store.
struct tagAS_Item_Param {
    int id = -1; // its place in the store, from 1
    int item = -1;
    int noCondt = -1; // the worst rank that may buy it; -1 for any
    int display = 0;
    int numble = 0;    // pieces per exchange
    int value = 0;     // arena score per exchange
    int cangetnum = 0; // exchanges left today
    int itembuyLimit = 0;

    bool needsRank() const { return noCondt != -1; }
};

// The daily reward of one band of ranks.
struct RewardNodeParam : INodeParam {
    std::map<int, int> rewardItems; // amounts by template id
    int minRank = 0;
    int maxRank = 0;
};

} // namespace orvane
