/*
 * Keeps the player's cards and decks, takes in what the server sends about them and computes the
 * bonuses they give. Login data fills both lists, later replies add to or change single entries,
 * and observers are then told through CARD_DATA_EVENT. An entry's row id is derived from its
 * template id and level, so the two must change together, which makeEntry sees to. The stock of
 * star debris is repeated in each deck's num, so changes to it go through setStarDebris.
 */
#include "game/commerce/cards/CardModel.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/heroes/RoleController.h"

#include <algorithm>

namespace orvane {

namespace {

Card_data_Info_Serv makeEntry(int templateId, int level, int num) {
    return {cardRowId(templateId, level), templateId, level, num};
}

Card_data_Info_Serv readEntry(JsonView card) {
    return makeEntry(card["templateId"].asInt(), card["level"].asInt(), card["num"].asInt());
}

// Searches by whichever field is given. The pointer leads into the vector, so adding to the list
// or replacing it ends its use.
Card_data_Info_Serv* findEntry(CardModel::Cards& entries, int Card_data_Info_Serv::*field, int value) {
    const auto found = std::ranges::find(entries, value, field);
    return found == entries.end() ? nullptr : &*found;
}

// An id missing from the tool table counts as a card.
bool isDeck(int templateId) {
    const RowData* tool = DataManager::getInstance()->searchToolById(templateId);
    return tool && tool->getIntData("itemTyp") == item::Deck;
}

// An unknown row gives an empty list, which isOnlyFor matches with nothing, so such an entry adds
// no bonus.
std::vector<int> constellationsOf(const Card_data_Info_Serv& card) {
    const RowData* row = DataManager::getInstance()->searchCardBaseById(card.rowId);
    return row ? StringFormat::intList(row->getStringData("cardConstellation")) : std::vector<int>{};
}

bool isOnlyFor(const std::vector<int>& constellations, int constellation) {
    return constellations.size() == 1 && constellations.front() == constellation;
}

float skillValue(const Card_data_Info_Serv& card, CARD_SKILLS_VALUE kind) {
    const RowData* row = DataManager::getInstance()->searchCardBaseById(card.rowId);
    return row ? cardSkillValue(*row, kind) : 0;
}

} // namespace

void CardModel::initData(JsonView loginPayload) {
    atLogin_.clear();
    // Without a payload the cards, decks and debris stay as they were; just the login list has
    // been emptied.
    if (loginPayload.isNull()) return;

    for (JsonView debris : loginPayload["debris"])
        if (debris["templateId"].asInt() == item::kStarDebris) starDebris_ = debris["amount"].asInt();
    freeDrawTime_ = loginPayload["freeDrawTime"].asDouble();

    cards_.clear();
    decks_.clear();
    for (JsonView card : loginPayload["cards"]) {
        // The reference is used up before the next emplace_back, which may move the vector's
        // contents.
        const Card_data_Info_Serv& entry = atLogin_.emplace_back(readEntry(card));
        (isDeck(entry.templateId) ? decks_ : cards_).push_back(entry);
    }
}

void CardModel::parseChouKaForServ(JsonView drawReply) {
    if (drawReply.isNull()) return;
    freeDrawTime_ = drawReply["freeDrawTime"].asDouble();
    lastDraw_.clear();
    for (JsonView good : drawReply["goodsList"]) {
        lastDraw_.push_back({good["amount"].asInt(), good["templateId"].asInt()});
        isCardActivate(lastDraw_.back(), CardAmount::Gain);
    }
    // Both events wait until the whole draw is booked, so observers see the finished lists.
    notify(CARD_DATA_EVENT::Drawn);
    notify(CARD_DATA_EVENT::ItemsReceived);
    syncDamageIfPending();
}

// The reply carries the new level, while the stored entry still has the row of the level before:
// an answer with level 3 looks for the row of level 2. The event goes out even if no entry
// matched.
void CardModel::parseGetCardUpLevel(JsonView data) {
    Card_data_Info_Serv raised = readEntry(data);
    const int previousRow = raised.level > 0 ? cardRowId(raised.templateId, raised.level - 1) : -1;
    if (Card_data_Info_Serv* card = findEntry(cards_, &Card_data_Info_Serv::rowId, previousRow)) {
        // The entry read from the reply knows nothing of the mark, so it is carried over before
        // the old entry is overwritten.
        raised.isNew = card->isNew;
        *card = raised;
    } else if (Card_data_Info_Serv* deck = findEntry(decks_, &Card_data_Info_Serv::rowId, previousRow)) {
        *deck = raised;
        // For a deck, num is what remains of the common stock, so the other decks must get it too.
        setStarDebris(raised.num);
    }
    notify(CARD_DATA_EVENT::LevelledUp);
}

// Raises no event, so an open view is not refreshed by this call.
void CardModel::parseGetCardProps(int templateId, int amount, CardAmount mode) {
    isCardActivate({amount, templateId}, mode);
    syncDamageIfPending();
}

void CardModel::isCardActivate(const Get_Card_Info& received, CardAmount mode) {
    const RowData* tool = DataManager::getInstance()->searchToolById(received.templateId);
    if (!tool) return;

    switch (tool->getIntData("itemTyp")) {
    case item::Debris:
        // outputItem names the card that the pieces belong to. With 4 pieces held and 3 received,
        // Gain makes 7 and Total makes 3. Pieces of a card not owned change no card.
        if (auto* card = findEntry(cards_, &Card_data_Info_Serv::templateId, tool->getIntData("outputItem")))
            card->num = mode == CardAmount::Total ? received.amount : card->num + received.amount;
        if (received.templateId == item::kStarDebris) setStarDebris(received.amount);
        break;
    case item::Card:
        // A card already owned is not added again and keeps its level and pieces.
        if (findEntry(cards_, &Card_data_Info_Serv::templateId, received.templateId)) break;
        cards_.emplace_back(makeEntry(received.templateId, 1, 0)).isNew = true;
        // Just noted here, so a draw with several new cards leads to one message, sent by the
        // caller at the end.
        damageSyncPending_ = true;
        break;
    case item::Deck:
        if (findEntry(decks_, &Card_data_Info_Serv::templateId, received.templateId)) break;
        // Starts with the current stock, so its num agrees with that of the other decks.
        decks_.push_back(makeEntry(received.templateId, 1, starDebris_));
        break;
    }
}

// All decks draw on the one stock of star debris.
void CardModel::setStarDebris(int amount) {
    starDebris_ = amount;
    for (Card_data_Info_Serv& deck : decks_)
        deck.num = amount;
}

void CardModel::syncDamageIfPending() {
    // The flag is cleared as it is read, so a second call without a new card sends nothing.
    if (std::exchange(damageSyncPending_, false)) RoleController::getInstance()->sendSynDamageMsg();
}

// Adds up cards and decks that serve the crystal alone or everyone, each counted once. Those for
// particular heroes are left to getCardSkillsValueByType.
float CardModel::getCardSkillsValue(CARD_SKILLS_VALUE kind) const {
    float sum = 0;
    for (const Cards* entries : {&cards_, &decks_}) {
        for (const Card_data_Info_Serv& entry : *entries) {
            const std::vector<int> served = constellationsOf(entry);
            if (isOnlyFor(served, kCardServesCrystal) || isOnlyFor(served, kCardServesEveryone))
                sum += skillValue(entry, kind);
        }
    }
    return sum;
}

float CardModel::getCardSkillsValueByType(CARD_SKILLS_VALUE kind, ROLE_APPEND_TYPE constellation) const {
    const int sign = static_cast<int>(constellation);

    // Cards that serve several heroes grow with the number of cards that serve a single one.
    int singleCards = 0;
    int cardsOfSign = 0;
    for (const Card_data_Info_Serv& card : cards_) {
        const std::vector<int> served = constellationsOf(card);
        // The size is tested first, which keeps front() away from an empty list. A card for the
        // crystal alone counts as a single one here.
        if (served.size() != 1 || served.front() == kCardServesEveryone) continue;
        ++singleCards;
        if (served.front() == sign) ++cardsOfSign;
    }

    float sum = 0;
    for (const Card_data_Info_Serv& card : cards_) {
        const std::vector<int> served = constellationsOf(card);
        // Say there are 5 single cards, 2 of them for this sign. A card for the sign then counts
        // once, one for everyone 5 times, and one that serves three constellations, this among
        // them, 3 * 2 = 6 times. A card for another single constellation counts 0 times.
        const int times = isOnlyFor(served, sign)                  ? 1
                          : isOnlyFor(served, kCardServesEveryone) ? singleCards
                          : served.size() > 1                      ? static_cast<int>(served.size()) * cardsOfSign
                                                                   : 0;
        sum += static_cast<float>(times) * skillValue(card, kind);
    }
    // Decks take no part in the counting above and add their value once, if they serve this sign
    // alone.
    for (const Card_data_Info_Serv& deck : decks_)
        if (isOnlyFor(constellationsOf(deck), sign)) sum += skillValue(deck, kind);
    return sum;
}

// Null when the player lacks the item. The pointer is for use at once, since a later change to the
// list can invalidate it.
const Card_data_Info_Serv* CardModel::findOwned(int templateId) {
    return findEntry(isDeck(templateId) ? decks_ : cards_, &Card_data_Info_Serv::templateId, templateId);
}

void CardModel::setCardDataInfo(Cards cards) {
    cards_ = std::move(cards);
    notify(CARD_DATA_EVENT::ListReplaced);
}

bool CardModel::hasActived() const {
    return std::ranges::any_of(cards_, &Card_data_Info_Serv::isNew) ||
           std::ranges::any_of(decks_, &Card_data_Info_Serv::isNew);
}

} // namespace orvane
