/*
 * Lets each feature put its own hooks into one shared Rules value without knowing the other
 * features. allRules passes the same object to these functions one after another, and hooks run in
 * the order in which they were added. That order is set by the calls in allRules, not by the
 * declarations here.
 */
#pragma once

namespace orvane::server {

struct Rules;

// The whole rule book.
Rules allRules();

// Each feature's part of it, defined in the feature's own file.
void addActivityRules(Rules& rules);
void addAdRules(Rules& rules);
void addArenaRules(Rules& rules);
void addArenaStoreRules(Rules& rules);
void addBattleRules(Rules& rules);
void addCardRules(Rules& rules);
void addChargeRules(Rules& rules);
void addChatRules(Rules& rules);
void addFriendRules(Rules& rules);
void addEquipmentRules(Rules& rules);
void addGemRules(Rules& rules);
void addGiftCodeRules(Rules& rules);
void addGoalRules(Rules& rules);
void addGuideRules(Rules& rules);
void addHeroRules(Rules& rules);
void addInventoryRules(Rules& rules);
void addMailRules(Rules& rules);
void addNicknameRules(Rules& rules);
void addOfflineRules(Rules& rules);
void addRankingRules(Rules& rules);
void addShopRules(Rules& rules);
void addVipRules(Rules& rules);
void addSignRules(Rules& rules);
void addTaskRules(Rules& rules);

} // namespace orvane::server
