/*
 * Raises cards with debris, hands out a deck once its cards are complete, and turns owned cards
 * into damage bonuses. All three work on the levels in CardCollection, where a card with an entry
 * counts as owned. A raised level reaches the bonuses the next time they are added up, because
 * they are read from the row of the card's current level.
 */
#include "game/framework/data/CardFormulas.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Team.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

// The fight rolls critical hits without the cards, so their critical skills are paid as the damage they add on average.
constexpr double kDamagePerCritChance = 2;
constexpr double kDamagePerCritRatio = 0.1;

// Each level of a card has a row of its own, so the price and skills read from it hold for that
// level alone.
const RowData& cardRow(Tables& tables, int templateId, int level) {
    return tables.row("CARDBASE", cardRowId(templateId, level));
}

JsonObject levelUp(Player& player, Request request) {
    const int templateId = request["templateId"].integer();
    require(player.get<CardCollection>().levels.contains(templateId), "尚未拥有该卡牌");
    // The level before the raise is kept, because its row holds the price of the next step: going
    // from 3 to 4 reads row 3, and the reply reports 4.
    const int level = player.edit<CardCollection>().levels[templateId]++;
    const int price = cardRow(player.tables(), templateId, level).getIntData("needDebris");
    require(price != kNoNextCardLevel, "已达到最高等级");

    const int debris = debrisOf(player.tables(), templateId);
    charge(player, debris, price);
    player.did(Deed::LevelledCard, 1, templateId);
    return {{"templateId", templateId}, {"level", level + 1}, {"num", amountOf(player, debris)}};
}

// The last card of a deck brings the deck, wherever that card came from.
void completeDeck(Player& player, const Deed& deed) {
    Tables& tables = player.tables();
    if (deed.kind != Deed::GainedItem || itemType(tables, deed.subject) != item::Card) return;

    const auto owns = [&](int templateId) { return player.get<CardCollection>().levels.contains(templateId); };
    const int deck = cardRow(tables, deed.subject, 1).getIntData("Deck");
    // A deck is a card too, and its level 1 row lists the members it needs. Owning the deck
    // already stops a second grant.
    const std::vector<int> cards = StringFormat::intList(cardRow(tables, deck, 1).getStringData("needcard"));
    if (!owns(deck) && std::ranges::all_of(cards, owns)) grant(player, deck);
}

// With 0.2 hero damage, 0.05 critical chance and 0.5 critical ratio this gives 0.2 + 0.1 + 0.05 =
// 0.35.
double heroDamageOf(const RowData& card) {
    return cardSkillValue(card, CARD_SKILLS_VALUE::HeroDamage) +
           cardSkillValue(card, CARD_SKILLS_VALUE::CritProb) * kDamagePerCritChance +
           cardSkillValue(card, CARD_SKILLS_VALUE::CritRatio) * kDamagePerCritRatio;
}

void addCardBonuses(Player& player, Bonuses& bonuses) {
    const std::vector<Hero>& heroes = player.get<Heroes>().slots;
    for (const auto& [templateId, level] : player.get<CardCollection>().levels) {
        const RowData& card = cardRow(player.tables(), templateId, level);
        const double heroDamage = heroDamageOf(card);
        // Each entry in the list adds separately, so a card that names two skins raises the heroes
        // wearing either one.
        for (const int served : StringFormat::intList(card.getStringData("cardConstellation"))) {
            if (served == kCardServesCrystal || served == kCardServesEveryone)
                bonuses.tapDamage += cardSkillValue(card, CARD_SKILLS_VALUE::TapDamage);
            if (served == kCardServesEveryone) bonuses.allHeroDamage += heroDamage;
            for (int slot = kCrystalSlot + 1; slot < std::ssize(heroes); ++slot)
                if (heroes[slot].skin == served) bonuses.heroDamage[slot] += heroDamage;
        }
    }
}

} // namespace

void addCardRules(Rules& rules) {
    rules.on(msg::CardLevelUp, levelUp);
    rules.deed += completeDeck;
    rules.bonuses += addCardBonuses;
}

} // namespace orvane::server
