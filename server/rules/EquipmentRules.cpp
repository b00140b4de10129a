/*
 * Makes, smelts, wears and strengthens equipment, and turns worn pieces into bonuses. The pieces
 * lie in EquipmentPack, and each one names its wearer, so putting it on another hero takes it from
 * the old one without a second list to update. The requests find their pieces through one shared
 * check of ownership. Replies carry hero values worked out after the change, together with the
 * stacks and items that the game must update or remove.
 */
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Team.h"
#include "server/world/Refusal.h"

#include <cmath>

namespace orvane::server {
namespace {

// Limits both how many pieces one request can put on and how many it can strengthen.
constexpr int kPartCount = 4;
constexpr std::size_t kSmeltingSlots = 5;

// Refuses an id that is not in the pack, and a piece without a row in the equipment table. The
// result refers into the pack, so it must not be used after that item is erased.
PackItem& ownedPiece(Player& player, int itemId) {
    auto& items = player.edit<EquipmentPack>().items;
    const auto found = items.find(itemId);
    require(found != items.end() && equipmentRow(player.tables(), found->second), "该装备不存在");
    return found->second;
}

// Needs a piece that came through ownedPiece(), which has made sure that the row exists.
int partOf(Player& player, const PackItem& piece) {
    return equipmentRow(player.tables(), piece)->getIntData("part");
}

int recruitedHero(Player& player, Request slot) {
    // The range starts after the crystal, which wears no equipment through these requests. With 3
    // slots filled, index 2 passes and index 3 is refused.
    const int hero = slot.integer(kCrystalSlot + 1, kHeroCount);
    require(hero < std::ssize(player.get<Heroes>().slots), "该星座尚未解锁");
    return hero;
}

JsonObject heroValues(Player& player, int hero) {
    // Built anew on each call, so callers change wearers and levels first and ask for the values
    // afterwards.
    const Team team(player);
    JsonObject values{{"pedestalType", hero}, {"autoCD", team.attackInterval(hero)}};
    // Damage can outgrow a double; "atk" is then left out, since JSON has no way to write
    // infinity.
    if (const double damage = team.damage(hero).toDouble(); std::isfinite(damage)) values.set("atk", damage);
    return values;
}

// The stack after a payment, which has amount 0 when it is used up.
JsonObject spend(Player& player, int templateId, std::int64_t amount) {
    // Looked up before the charge, because a payment that uses up the stack may leave nothing to
    // find.
    const std::optional<int> stack = findStack(player, templateId);
    charge(player, templateId, amount);
    JsonObject rest = stack ? packItemInfo(player, *stack) : JsonObject{};
    return rest.set("templateId", templateId).set("amount", amountOf(player, templateId));
}

JsonObject compose(Player& player, Request request) {
    Tables& tables = player.tables();
    const int fragment = request["templateId"].integer();
    const std::int64_t needed = piecesToCompose(tables["TOOLS"], fragment);
    // Only materials with a compose amount pass; the fragments are paid before the result is
    // handed out.
    require(itemType(tables, fragment) == item::Material && needed != kNeverComposes, "该物品不能合成");
    const JsonObject rest = spend(player, fragment, needed);

    const int result = tables.row("TOOLS", fragment).getIntData("outputItem");
    if (itemType(tables, result) == item::Material) {
        grant(player, result);
        // The game adds what is new to the stack that it holds.
        return {{"U", rest}, {"N", packItemInfo(player, *findStack(player, result)).set("amount", 1)}};
    }
    // Equipment doesn't stack: the new piece has an item id of its own, and the reply describes it
    // by that id.
    const int itemId = addEquipment(player, result);
    player.did(Deed::ComposedEquipment, 1, result);
    return {{"U", rest}, {"N", packItemInfo(player, itemId)}};
}

JsonObject smelt(Player& player, Request request) {
    Tables& tables = player.tables();
    std::vector<int> smelted;
    for (const Request entry : request["decomequipList"].elements(kSmeltingSlots)) {
        // Copied rather than referred to, because the entry is erased below while its template and
        // level still set the yield. An id listed twice is refused the second time, as it is gone
        // from the pack by then.
        const PackItem piece = ownedPiece(player, smelted.emplace_back(entry.integer()));
        require(piece.wearer == PackItem::kUnworn, "穿戴中的装备不能熔炼");
        player.edit<EquipmentPack>().items.erase(smelted.back());
        grant(player, item::kShiningStone,
              smeltingYield(tables["TOOLS"], tables["EQUIP"], piece.templateId, piece.level));
    }
    require(!smelted.empty(), "请先添加要熔炼的装备");
    player.did(Deed::SmeltedEquipment, static_cast<double>(smelted.size()));
    return {{"U", JsonObject{{"amount", amountOf(player, item::kShiningStone)}}}, {"D", smelted}};
}

JsonObject wear(Player& player, Request request) {
    const int hero = recruitedHero(player, request["pedestalType"]);
    // Item ids by part as worn before the request, kept apart from the changes made in the loop.
    const std::map<int, int> before = wornBy(player, hero);
    JsonObject putOn;
    // Never an item that came from another hero: the game empties that hero's slot by the item's old wearer.
    std::vector<int> displaced;
    std::optional<int> stripped;
    for (const auto& [partText, entry] : request["wearequipDict"].members(kPartCount)) {
        const int itemId = entry.integer();
        PackItem& piece = ownedPiece(player, itemId);
        const int part = partOf(player, piece);
        // The key must be the plain number of the part that the table gives, so a piece can't be
        // put into another part's slot.
        require(partText == std::to_string(part), "装备与部位不符");
        putOn.set(partText.c_str(), itemId);
        // A piece already on this hero is still reported under up_equips, but nothing moves.
        if (piece.wearer == hero) continue;

        if (piece.wearer != PackItem::kUnworn) {
            // The reply has room for one other hero, so pieces taken from heroes 2 and 3 together
            // are refused, while several from hero 2 are fine.
            require(stripped.value_or(piece.wearer) == piece.wearer, "一次只能取下一位星座的装备");
            stripped = piece.wearer;
        }
        if (before.contains(part))
            ownedPiece(player, displaced.emplace_back(before.at(part))).wearer = PackItem::kUnworn;
        piece.wearer = hero;
    }
    require(!putOn.value().empty(), "请先选择装备");

    JsonObject reply{{"pedestal_info", heroValues(player, hero).set("up_equips", putOn).set("down_equips", displaced)}};
    if (stripped) reply.set("downpedestal_info", heroValues(player, *stripped));
    return reply;
}

JsonObject takeOff(Player& player, Request request) {
    const int hero = recruitedHero(player, request["pedestalType"]);
    const int itemId = request["removeEquipId"].integer();
    PackItem& piece = ownedPiece(player, itemId);
    // The wearer, the item and the part must all agree with the request.
    require(piece.wearer == hero && partOf(player, piece) == request["partNum"].integer(), "该星座没有穿戴这件装备");
    piece.wearer = PackItem::kUnworn;
    return {{"pedestal_info", heroValues(player, hero).set("removeEquipId", itemId)}};
}

// Adds the price of every level on the way to `bill`.
void raise(Player& player, PackItem& piece, int targetLevel, Items& bill) {
    require(targetLevel > piece.level, "装备已达到该等级");
    // Reported before the loop, which changes the level that the difference is taken from.
    player.did(Deed::StrengthenedEquipment, targetLevel - piece.level, piece.templateId);
    while (piece.level < targetLevel) {
        // The price of a level stands in that level's own row, so going from 3 to 5 adds rows 4
        // and 5. A level without a row is past the maximum.
        ++piece.level;
        const RowData* row = equipmentRow(player.tables(), piece);
        require(row, "强化等级上限!");
        for (const auto& [material, amount] : equipStepCost(*row))
            bill[material] += amount;
    }
}

JsonObject strengthen(Player& player, Request request) {
    std::vector<JsonObject> updated, usedUp;
    std::optional<int> wearer;
    // Sums the cost over all pieces, so each material is charged once and appears once in the
    // reply.
    Items bill;
    for (const Request entry : request["strengquipList"].elements(kPartCount)) {
        // Each entry is an item id followed by the level to reach.
        const std::vector<Request> pair = entry.elements(2);
        require(pair.size() == 2, "请先选择装备");
        PackItem& piece = ownedPiece(player, pair[0].integer());
        if (piece.wearer != PackItem::kUnworn) {
            // Pieces that nobody wears may be mixed in, but the worn ones must share one hero,
            // since the reply describes only one.
            require(wearer.value_or(piece.wearer) == piece.wearer, "一次只能强化一位星座的装备");
            wearer = piece.wearer;
        }
        raise(player, piece, pair[1].integer(1, kMaxEquipLevel), bill);
        updated.push_back(packItemInfo(player, pair[0].integer()));
    }
    require(!updated.empty(), "请先选择装备");
    for (const auto& [material, amount] : bill) {
        const JsonObject rest = spend(player, material, amount);
        (amountOf(player, material) > 0 ? updated : usedUp).push_back(rest);
    }

    JsonObject reply{{"U", updated}, {"D", usedUp}};
    if (wearer) reply.set("updatepedestal_info", heroValues(player, *wearer));
    return reply;
}

void addWornBonuses(Player& player, Bonuses& bonuses) {
    // Pieces add up: 0.1 and 0.2 damage on one hero give 0.3. Damage and speed go to the wearer
    // alone, gold to the player as a whole, and a worn piece without a table row is skipped.
    for (const auto& [id, piece] : player.get<EquipmentPack>().items) {
        const RowData* row = piece.wearer == PackItem::kUnworn ? nullptr : equipmentRow(player.tables(), piece);
        if (!row) continue;
        bonuses.heroDamage.at(piece.wearer) += bonusIn(*row, "conDamage");
        bonuses.heroSpeed.at(piece.wearer) += bonusIn(*row, "autoCD");
        bonuses.gold += bonusIn(*row, "goldDrop");
    }
}

} // namespace

void addEquipmentRules(Rules& rules) {
    rules.on(msg::EquipCompose, compose);
    rules.on(msg::EquipSmelt, smelt);
    rules.on(msg::EquipWear, wear);
    rules.on(msg::EquipStrengthen, strengthen);
    rules.on(msg::EquipTakeOff, takeOff);
    rules.bonuses += addWornBonuses;
}

} // namespace orvane::server
