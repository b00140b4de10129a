/*
 * Moves items into and out of a player's stock, pack, cards and wallet, and remembers what the
 * game must still be told. grant() lets give() choose the place by the item's TOOLS type, and
 * compensate() turns what did not fit into debris or stones by calling grant() again. charge()
 * runs the same changeStock() and changeStack() with a negative amount. The ids of changed items,
 * without their totals, gather in PackChanges; takePackChanges() looks the totals up, hands them
 * out and empties the record. changeInfo() adds the wallet to them.
 */
#include "server/rules/shared/Inventory.h"

#include "game/framework/data/ItemFormulas.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

// The game reads most amounts as 32-bit numbers.
constexpr std::int64_t kMaxAmount = std::numeric_limits<std::int32_t>::max();

// What the game has not been told yet.
struct PackChanges {
    static constexpr std::string_view kKey = "packChanges";

    // Ids alone are enough, because amounts are read when the game is told: ten changes to one
    // item make one entry.
    std::set<int> cards;
    std::set<int> stock;
    std::map<int, int> packItems; // item id -> template, which a removed stack no longer knows

    void fields(auto& field) {
        field("cards", cards);
        field("stock", stock);
        field("packItems", packItems);
    }
};

// The change is cut to 32 bits before the sum, so a huge one cannot overflow 64 bits: 2147483000
// held plus 1000 gives 2147483647. There is no lower limit, so callers deal with 0 and less.
std::int64_t capped(std::int64_t held, std::int64_t change) {
    return std::min(held + std::min(change, kMaxAmount), kMaxAmount);
}

// Notes the template even when its entry goes away, so that the game hears of the 0. Charging the
// last gem of a kind erases the entry and sets slots that hold it to kEmpty.
void changeStock(Player& player, int templateId, std::int64_t change) {
    player.edit<PackChanges>().stock.insert(templateId);
    Items& amounts = player.edit<Stock>().amounts;
    amounts[templateId] = capped(amounts[templateId], change);
    if (amounts[templateId] > 0) return;
    amounts.erase(templateId);
    std::ranges::replace(player.edit<GemInlay>().slots, templateId, GemInlay::kEmpty);
}

// nextId only moves forward, so the id of an item that is gone cannot come to mean another one.
int addPackItem(Player& player, const PackItem& added) {
    EquipmentPack& pack = player.edit<EquipmentPack>();
    pack.items[pack.nextId] = added;
    player.edit<PackChanges>().packItems[pack.nextId] = added.templateId;
    return pack.nextId++;
}

// Keeps one stack per template: an existing one is changed, and otherwise a new one is started.
void changeStack(Player& player, int templateId, std::int64_t change) {
    const auto held = findStack(player, templateId);
    // The new stack starts at 0 because a PackItem's default amount of 1 would be counted on top
    // of the change.
    const int id = held ? *held : addPackItem(player, {.templateId = templateId, .amount = 0});
    player.edit<PackChanges>().packItems[id] = templateId;
    auto& items = player.edit<EquipmentPack>().items;
    items[id].amount = static_cast<int>(capped(items[id].amount, change));
    if (items[id].amount <= 0) items.erase(id);
}

// Counts only entries of type Equipment, so stacks take no room. The result is negative if the
// pack holds more than kMaxPieces.
std::int64_t packRoom(const Player& player) {
    const auto isPiece = [&](const auto& entry) {
        return itemType(player.tables(), entry.second.templateId) == item::Equipment;
    };
    return EquipmentPack::kMaxPieces - std::ranges::count_if(player.get<EquipmentPack>().items, isPiece);
}

// Each of these two gives as many as the player can take, and returns how many that was.
std::int64_t giveEquipment(Player& player, int templateId, std::int64_t amount) {
    // With room for 2 and an amount of 5 this gives 2, and grant() has the other 3 compensated.
    // The clamp needs an amount of at least 0, which grant() ensures.
    const std::int64_t given = std::clamp<std::int64_t>(packRoom(player), 0, amount);
    for (std::int64_t i = 0; i < given; ++i)
        addPackItem(player, {.templateId = templateId});
    return given;
}

// A card is owned once, so this returns 1 or 0 whatever amount was asked for: three copies of a
// new card give the card and leave two to compensate(). An owned card keeps its level, since
// emplace() does not overwrite.
std::int64_t giveCard(Player& player, int templateId) {
    if (!player.edit<CardCollection>().levels.emplace(templateId, 1).second) return 0;
    PackChanges& changes = player.edit<PackChanges>();
    changes.cards.insert(templateId);
    // The game drops debris of cards it does not have, and starts a new card with none.
    const int debris = debrisOf(player.tables(), templateId);
    if (amountOf(player, debris) > 0) changes.stock.insert(debris);
    return 1;
}

std::int64_t give(Player& player, int templateId, std::int64_t amount) {
    // Types without a case fall through to the comparisons by id below, where whatever is no
    // currency goes to the Stock.
    switch (player.tables().row("TOOLS", templateId).getIntData("itemTyp")) {
    case item::Equipment: return giveEquipment(player, templateId, amount);
    case item::Card:
    case item::Deck: return giveCard(player, templateId);
    case item::Material: changeStack(player, templateId, amount); return amount;
    }
    if (templateId == item::kGold)
        grantGold(player, ValueUnit(static_cast<double>(amount), ""));
    else if (templateId == item::kDiamond)
        grantDiamonds(player, amount);
    else if (templateId == item::kArenaScore)
        player.edit<Wallet>().arenaScore += amount;
    else
        changeStock(player, templateId, amount);
    return amount;
}

// Calls grant() again for the replacement. That ends there, because stones and debris are counted
// items, for which give() returns the whole amount.
Items compensate(Player& player, int templateId, std::int64_t surplus) {
    Tables& tables = player.tables();
    // At least 1, so that a row without a value still yields something. A surplus of 2 at a worth
    // of 10 becomes 20.
    const int worth = std::max(tables.row("TOOLS", templateId).getIntData("cardToDebris"), 1);
    const bool isEquipment = itemType(tables, templateId) == item::Equipment;
    return grant(player, isEquipment ? item::kShiningStone : debrisOf(tables, templateId), capped(0, surplus) * worth);
}

JsonObject itemInfo(int templateId, std::int64_t amount) {
    return {{"templateId", templateId}, {"amount", amount}};
}

// Filters a copy, so the player's own Stock keeps its other types.
std::vector<JsonObject> stockOfType(const Player& player, item::Type type) {
    Items items = player.get<Stock>().amounts;
    std::erase_if(items, [&](const auto& entry) { return itemType(player.tables(), entry.first) != type; });
    return itemList(items);
}

void describeInventory(Player& player, JsonObject& payload) {
    std::vector<JsonObject> equips, cards;
    // Stacks live in the same pack as the equipment, so they are listed here too.
    for (const auto& [id, held] : player.get<EquipmentPack>().items)
        equips.push_back(packItemInfo(player, id));
    for (const auto& [templateId, level] : player.get<CardCollection>().levels) {
        // Decks share one kind of debris, so each of them shows the same total.
        const std::int64_t debris = amountOf(player, debrisOf(player.tables(), templateId));
        cards.push_back({{"templateId", templateId}, {"level", level}, {"num", debris}});
    }
    const JsonObject wallet = walletInfo(player);
    // The wallet's members go directly into the payload, not into an object of their own.
    for (const std::string& key : wallet.value().getMemberNames())
        payload.set(key.c_str(), wallet.value()[key]);
    payload.set("starstone", itemList({{item::kShiningStone, amountOf(player, item::kShiningStone)}}))
        .set("gems", JsonObject{{"items", stockOfType(player, item::Gem)}, {"inlay", player.get<GemInlay>().slots}})
        .set("equips", equips)
        .set("cards", cards)
        .set("debris", stockOfType(player, item::Debris))
        .set("freeDrawTime", player.get<CardCollection>().freeDrawTime);
}

} // namespace

// Returns what was given together with its compensation: 5 pieces with room for 2 and a worth of
// 10 return 2 pieces and 30 stones. The deed counts only the 2; the stones report their own
// through the inner call.
Items grant(Player& player, int templateId, std::int64_t amount) {
    if (amount <= 0) return {};
    const std::int64_t given = give(player, templateId, amount);
    player.did(Deed::GainedItem, static_cast<double>(given), templateId);
    Items gains = given < amount ? compensate(player, templateId, amount - given) : Items();
    if (given > 0) gains[templateId] = given;
    return gains;
}

Items grant(Player& player, const Items& items) {
    Items gains;
    for (const auto& [templateId, amount] : items)
        for (const auto& [gained, count] : grant(player, templateId, amount))
            gains[gained] += count;
    return gains;
}

// Throws for a call that makes no sense, and refuses when the player merely has too little.
void charge(Player& player, int templateId, std::int64_t amount) {
    const int type = itemType(player.tables(), templateId);
    // A negative amount would be turned round below and give items instead of taking them.
    if (amount < 0 || type == item::Equipment || type == item::Card || type == item::Deck)
        throw std::invalid_argument("item " + std::to_string(templateId) + " cannot be charged so");
    // Gold has to leave before the check below, because amountOf() has no case for it.
    if (templateId == item::kGold) return chargeGold(player, ValueUnit(static_cast<double>(amount), ""));
    if (templateId == item::kDiamond) return chargeDiamonds(player, amount);
    if (templateId == item::kArenaScore) return chargeArenaScore(player, amount);

    // Must come before the change: with 3 held and 5 charged, the helpers would reach -2 and just
    // erase the entry.
    if (amountOf(player, templateId) < amount)
        refuse(player.tables().row("TOOLS", templateId).getStringData("itemName") + "不足");
    type == item::Material ? changeStack(player, templateId, -amount) : changeStock(player, templateId, -amount);
}

// Looks in the wallet, the cards, the Stock and then the pack, and the first place that knows the
// template answers. In the pack the amounts are summed, so equipment yields its number of pieces.
// An item found nowhere counts 0.
std::int64_t amountOf(const Player& player, int templateId) {
    if (templateId == item::kDiamond) return player.get<Wallet>().diamonds;
    if (templateId == item::kArenaScore) return player.get<Wallet>().arenaScore;
    if (player.get<CardCollection>().levels.contains(templateId)) return 1;
    const Items& stock = player.get<Stock>().amounts;
    if (const auto counted = stock.find(templateId); counted != stock.end()) return counted->second;

    std::int64_t inPack = 0;
    for (const auto& [id, held] : player.get<EquipmentPack>().items)
        if (held.templateId == templateId) inPack += held.amount;
    return inPack;
}

Items parseItems(std::string_view cell) {
    const auto amounts = StringFormat::intMap(cell);
    return {amounts.begin(), amounts.end()};
}

Items itemsOf(const RowData& row) {
    return parseItems(row.getStringData("items"));
}

std::vector<JsonObject> itemList(const Items& items, const char* idKey, const char* amountKey) {
    std::vector<JsonObject> list;
    for (const auto& [templateId, amount] : items)
        list.push_back({{idKey, templateId}, {amountKey, amount}});
    return list;
}

int itemType(Tables& tables, int templateId) {
    const RowData* row = tables.find("TOOLS", templateId);
    return row ? row->getIntData("itemTyp") : 0;
}

int debrisOf(Tables& tables, int cardId) {
    // A deck returns before CARDBASE is read. For a card the same row is asked whatever level it
    // has reached.
    if (itemType(tables, cardId) == item::Deck) return item::kStarDebris;
    return tables.row("CARDBASE", cardRowId(cardId, 1)).getIntData("debrisId");
}

void requirePackRoom(const Player& player, int pieces) {
    require(packRoom(player) >= pieces, "装备背包已满，请先熔炼一些装备");
}

// Expects a template of type Equipment. The room is checked first, since a full pack would make
// grant() give stones and the returned id would belong to nothing.
int addEquipment(Player& player, int templateId) {
    requirePackRoom(player, 1);
    // Read before grant(), whose addPackItem() hands out this id and moves nextId on.
    const int id = player.get<EquipmentPack>().nextId;
    grant(player, templateId);
    return id;
}

std::optional<int> findStack(const Player& player, int templateId) {
    for (const auto& [id, held] : player.get<EquipmentPack>().items)
        if (held.templateId == templateId) return id;
    return std::nullopt;
}

JsonObject packItemInfo(const Player& player, int itemId) {
    const auto& items = player.get<EquipmentPack>().items;
    // An item that is gone is shown with template 0, which takePackChanges() replaces by the one
    // it noted.
    const PackItem held = items.contains(itemId) ? items.at(itemId) : PackItem{.amount = 0};
    return itemInfo(held.templateId, held.amount)
        .set("id", itemId)
        .set("warePetId", held.wearer)
        .set("level", held.level);
}

// Goes through the pack in order of item id, so if two pieces share a part the higher id stays.
// Entries without an EQUIP row are left out.
std::map<int, int> wornBy(const Player& player, int slot) {
    std::map<int, int> worn;
    for (const auto& [id, piece] : player.get<EquipmentPack>().items) {
        if (piece.wearer != slot) continue;
        if (const RowData* row = equipmentRow(player.tables(), piece)) worn[row->getIntData("part")] = id;
    }
    return worn;
}

const RowData* equipmentRow(Tables& tables, const PackItem& piece) {
    return tables.find("EQUIP", equipRowId(piece.templateId, piece.level));
}

// Tells current totals, not differences, so an item used up since then appears with amount 0.
std::vector<JsonObject> takePackChanges(Player& player) {
    const PackChanges& changes = player.get<PackChanges>();
    std::vector<JsonObject> pack;
    // Cards go first, so that their debris finds them.
    for (const int card : changes.cards)
        pack.push_back(itemInfo(card, 1));
    for (const int counted : changes.stock)
        pack.push_back(itemInfo(counted, amountOf(player, counted)));
    for (const auto& [id, templateId] : changes.packItems)
        pack.push_back(packItemInfo(player, id).set("templateId", templateId));
    // Comes last, because the loops above read this same record.
    if (!pack.empty()) player.edit<PackChanges>() = {};
    return pack;
}

JsonObject changeInfo(Player& player) {
    return walletInfo(player).set("pack", takePackChanges(player));
}

void addInventoryRules(Rules& rules) {
    rules.entering += [](Player& player) { player.edit<PackChanges>() = {}; }; // the payload tells everything
    rules.loginPayload += describeInventory;
}

} // namespace orvane::server
