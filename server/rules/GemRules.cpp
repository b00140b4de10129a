/*
 * Lets a player set gems into slots, compose gems into others, and turns the set gems into
 * bonuses. The slots hold template ids, and setting a gem takes nothing from the inventory here.
 * The bonuses are worked out from the slots and the tables each time they are asked for, so
 * neither handler has to store or update them.
 */
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Team.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

// Takes the whole layout at once: the list must name a gem or kEmpty for every slot, in slot
// order.
JsonObject inlay(Player& player, Request request) {
    auto& slots = player.edit<GemInlay>().slots;
    const std::vector<Request> wanted = request["inlay"].elements(slots.size());
    require(wanted.size() == slots.size(), "宝石槽位不完整");
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const int gem = slots[slot] = wanted[slot].integer(GemInlay::kEmpty);
        if (gem == GemInlay::kEmpty) continue;
        require(itemType(player.tables(), gem) == item::Gem && amountOf(player, gem) > 0, "没有这颗宝石");
        // A gem's "GemType" is the index of the one slot it fits, so the same gem cannot fill two
        // slots.
        require(player.tables().row("TOOLS", gem).getIntData("GemType") == slot, "宝石与槽位不符");
    }
    return {{"inlay", slots}};
}

JsonObject composeGem(Player& player, Request request) {
    Tables& tables = player.tables();
    const int gem = request["templateId"].integer();
    // Also serves as a test: kNeverComposes has to be refused before it could be charged as an
    // amount.
    const std::int64_t needed = piecesToCompose(tables["TOOLS"], gem);
    require(itemType(tables, gem) == item::Gem && needed != kNeverComposes, "该宝石不能合成");
    const int result = tables.row("TOOLS", gem).getIntData("outputItem");
    charge(player, gem, needed);
    grant(player, result);
    // The deed names the gem that came out, not the one that was used up.
    player.did(Deed::ComposedGem, 1, result);
    return {{"gem", itemList({{gem, amountOf(player, gem)}, {result, amountOf(player, result)}})},
            {"inlay", player.get<GemInlay>().slots}};
}

// A gem and a step of the suit both have a GEMEFFECT row. The critical values are the game's to roll.
void addEffect(const RowData& effect, Bonuses& bonuses) {
    bonuses.tapDamage += bonusIn(effect, "TapDamage");
    bonuses.allHeroDamage += bonusIn(effect, "ConDamage");
    bonuses.gold += bonusIn(effect, "GoldDrop");
}

// Adds the effect of each gem, then the steps of the suit. A step counts once the weakest slot
// reaches its level, and lower steps keep counting: levels 3, 5 and 4 give a weakest of 3, so the
// steps of levels 1, 2 and 3 all add up.
void addGemBonuses(Player& player, Bonuses& bonuses) {
    Tables& tables = player.tables();
    int weakest = std::numeric_limits<int>::max();
    for (const int gem : player.get<GemInlay>().slots) {
        const RowData* effect = tables.find("GEMEFFECT", gem);
        if (effect) addEffect(*effect, bonuses);
        // A slot without an effect counts as -1, so it holds back every step of level 0 or above,
        // however strong the other gems are.
        weakest = std::min(weakest, effect ? effect->getIntData("Level") : -1);
    }
    for (const auto& [id, step] : tables["GEMSUIT"].getRows())
        if (step.getIntData("Level") <= weakest) addEffect(tables.row("GEMEFFECT", id), bonuses);
}

} // namespace

void addGemRules(Rules& rules) {
    rules.on(msg::GemInlay, inlay);
    rules.on(msg::GemCompose, composeGem);
    rules.bonuses += addGemBonuses;
}

} // namespace orvane::server
