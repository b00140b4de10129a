#include "server/rules/Features.h"

#include "server/rules/shared/Vip.h"

namespace orvane::server {

// Hooks run in this order.
Rules allRules() {
    Rules rules;
    addInventoryRules(rules);
    rules.loginPayload += describeVip;

    addNicknameRules(rules);
    addGiftCodeRules(rules);
    addAdRules(rules);

    addHeroRules(rules);
    addBattleRules(rules);
    addOfflineRules(rules);

    addCardRules(rules);
    addShopRules(rules);
    addChargeRules(rules);
    addVipRules(rules);

    addEquipmentRules(rules);
    addGemRules(rules);

    addArenaRules(rules);
    addArenaStoreRules(rules);
    addRankingRules(rules);

    addGuideRules(rules);
    addMailRules(rules);
    addChatRules(rules);
    addFriendRules(rules);

    addGoalRules(rules); // counts a deed before the tasks and activities hear of it
    addTaskRules(rules);
    addActivityRules(rules);
    addSignRules(rules);
    return rules;
}

} // namespace orvane::server
