#pragma once

#include "game/framework/data/ItemIds.h"
#include "server/world/Player.h"

namespace orvane::server {

// Template id -> amount.
using Items = std::map<int, std::int64_t>;

// What is only counted: shining stones, gems, card debris and star debris.
struct Stock {
    static constexpr std::string_view kKey = "stock";
    Items amounts;
    void fields(auto& field) { field("amounts", amounts); }
};

// The gem templates in the six slots. An inlaid gem still counts in the Stock.
struct GemInlay {
    static constexpr std::string_view kKey = "inlay";
    static constexpr int kEmpty = -1;
    std::array<int, 6> slots{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    void fields(auto& field) { field("slots", slots); }
};

// One piece of equipment, or the one stack of a fragment or material.
struct PackItem {
    static constexpr int kUnworn = -1;

    int templateId = 0;
    int amount = 1;
    int level = 0;
    int wearer = kUnworn; // a hero's slot; what a hero wears is derived from this

    void fields(auto& field) {
        field("templateId", templateId);
        field("amount", amount);
        field("level", level);
        field("wearer", wearer);
    }
};

struct EquipmentPack {
    static constexpr std::string_view kKey = "pack";
    static constexpr int kMaxPieces = 300; // stacks come on top, one per template

    std::map<int, PackItem> items; // by item id, which is never used again
    int nextId = 1;

    void fields(auto& field) {
        field("items", items);
        field("nextId", nextId);
    }
};

struct CardCollection {
    static constexpr std::string_view kKey = "cards";

    std::map<int, int> levels; // of the owned cards and decks, by template
    Seconds freeDrawTime = 0;  // when the next free draw is due

    void fields(auto& field) {
        field("levels", levels);
        field("freeDrawTime", freeDrawTime);
    }
};

// Gives any item of TOOLS, gold and diamonds included, and returns what the player really got: an owned card
// arrives as its debris, and equipment that the pack has no room for as shining stones.
Items grant(Player& player, int templateId, std::int64_t amount = 1);
Items grant(Player& player, const Items& items);
// Takes a currency, gem, debris, fragment or material; refuses when there is too little. The last gem of a kind
// leaves its slot empty.
void charge(Player& player, int templateId, std::int64_t amount);
// Of anything but gold. A card or deck counts once.
std::int64_t amountOf(const Player& player, int templateId);

// A table cell "id,amount|id,amount".
Items parseItems(std::string_view cell);
// The "items" cell of a table row.
Items itemsOf(const RowData& row);
// [{"templateId", "amount"}], or under other names.
std::vector<JsonObject> itemList(const Items& items, const char* idKey = "templateId",
                                 const char* amountKey = "amount");
// TOOLS "itemTyp"; 0 for an unknown template.
int itemType(Tables& tables, int templateId);
// The item that levels a card or deck.
int debrisOf(Tables& tables, int cardId);

// For purchases, which should be refused rather than turned into stones.
void requirePackRoom(const Player& player, int pieces);
// Returns the new piece's item id; refuses when the pack is full.
int addEquipment(Player& player, int templateId);
// The item id of a fragment's or material's stack.
std::optional<int> findStack(const Player& player, int templateId);
// {"id", "templateId", "amount", "warePetId", "level"}; an item that is gone has amount 0.
JsonObject packItemInfo(const Player& player, int itemId);
// The item ids that a hero wears, by part (1 to 4).
std::map<int, int> wornBy(const Player& player, int slot);
// The EQUIP row of a piece at its level; null for a stack.
const RowData* equipmentRow(Tables& tables, const PackItem& piece);

// The totals of every item granted or charged since the game was last told, in the form of "pack". So items given in
// a reply that carries no pack reach the game with the next one that does.
std::vector<JsonObject> takePackChanges(Player& player);
// "changeInfo" with the wallet's totals and that "pack".
JsonObject changeInfo(Player& player);

} // namespace orvane::server
