#pragma once

#include "game/framework/Model.h"
#include "game/framework/data/CardFormulas.h"
#include "game/player/heroes/RoleTypes.h"

#include <vector>

namespace orvane {

enum class CARD_DATA_EVENT { ListReplaced = 0, ItemsReceived = 1, LevelledUp = 12002, Drawn = 13001 };

// How the amount of received pieces is meant.
enum class CardAmount { Gain = 0, Total = 1 };

// An owned card or deck.
struct Card_data_Info_Serv {
    int rowId = 0; // its CARDBASE row
    int templateId = 0;
    int level = 1;
    int num = 0; // pieces towards the next level; for a deck, the star debris
    bool isNew = false;
};

// A drawn or received card, deck or stack of pieces.
struct Get_Card_Info {
    int amount = 0;
    int templateId = 0;
};

// The player's cards and decks, the last draw, and the bonuses that the cards' skills give.
class CardModel : public Model<CardModel> {
public:
    using Cards = std::vector<Card_data_Info_Serv>;

    void initData(JsonView loginPayload);
    void parseChouKaForServ(JsonView drawReply);
    void parseGetCardUpLevel(JsonView data);
    // One item of a backpack update.
    void parseGetCardProps(int templateId, int amount, CardAmount mode);

    // The bonus for taps, and for the hero of one constellation.
    float getCardSkillsValue(CARD_SKILLS_VALUE kind) const;
    float getCardSkillsValueByType(CARD_SKILLS_VALUE kind, ROLE_APPEND_TYPE constellation) const;

    // The card or deck of a template; null unless the player has it.
    const Card_data_Info_Serv* findOwned(int templateId);
    const Cards& getCardDataInfo() const { return cards_; }
    void setCardDataInfo(Cards cards);
    const Cards& getDeckDataInfo() const { return decks_; }
    void setDeckDataInfo(Cards decks) { decks_ = std::move(decks); }
    // Cards and decks as they were at login.
    const Cards& getCardDataInfoSer() const { return atLogin_; }
    const std::vector<Get_Card_Info>& getTakeCardData() const { return lastDraw_; }
    // The server time at which the next free draw is due.
    double getTimeStamp() const { return freeDrawTime_; }
    // The star debris, which levels decks.
    int getDeckChipNumFunc() const { return decks_.empty() ? starDebris_ : decks_.front().num; }
    // True while any card is new to the player.
    bool hasActived() const;

private:
    void isCardActivate(const Get_Card_Info& received, CardAmount mode);
    void setStarDebris(int amount);
    void syncDamageIfPending();

    Cards cards_;
    Cards decks_;
    Cards atLogin_;
    std::vector<Get_Card_Info> lastDraw_;
    double freeDrawTime_ = 0;
    bool damageSyncPending_ = false;
    int starDebris_ = 0;
};

} // namespace orvane
