#pragma once

#include "game/commerce/cards/CardModel.h"
#include "game/commerce/cards/CardSkillLine.h"
#include "game/commerce/cards/CardTiles.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/TextStyle.h"

#include <array>
#include <set>

namespace orvane {

class CustomScrollBar;

// The toolbar's card screen: four views, of which one is visible at a time. The HUD's holder owns it.
class CardLayer final : public TransLayer, public Observer {
public:
    static CardLayer* create() { return make<CardLayer>(); }
    bool init() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;
    // Shows the second skill of the open deck as it stands at that level.
    void deckSkillsLevelJudgeFunc(int level);

private:
    static constexpr Color kGainedSkillColor{0, 200, 75};
    static constexpr TextStyle kUnlockHint{font::Body, 25, {233, 64, 19}, Outline{colors::kWhite, 3}};
    static constexpr TextStyle kSkillDescription{font::Body, 25};

    enum class tagUI_Btn_type {
        Close,
        OpenDeckList,
        LeaveCardDetails,
        Free, // its button is not shown
        LevelUpCard,
        LeaveDeckList,
        LeaveDeckDetails,
        LevelUpDeck,
        CardTile, // a tile's tag is its CARDBASE row
        DeckTile,
    };

    // CardLayer.cpp: the way between the views, and what they share.
    void initUI();
    void bindButton(Widget* button, tagUI_Btn_type kind);
    void btnAdvanceClick(const Widget* sender, tagUI_Btn_type kind);
    void showView(Widget* view);
    void refreshView();
    void openCardDetails(int rowId);
    void openDeckDetails(int rowId);
    void updateFunc(int previousRowId);
    void offerLevelUp(Widget* button, tagUI_Btn_type kind, Text* cost, const RowData& row, int have);
    void levelUpShown() const;
    // A card that the player lacks stands at level 0 behind a veil.
    static void updateSingleCardDetail(const tagUI_Card_Img& picture, int templateId);

    // CardLayerCards.cpp: the collection's pages and a card's details.
    void initCardUI();
    void initCardDetails();
    void initCardDataList();
    void updateCard();
    void setShowedCardDataFunc(int page);
    void clearNewFlags(const std::set<int>& templateIds);
    void updateCardDetails(int rowId);
    void cardSkillsJudgeFunc(const RowData& card);
    void showDeckOf(const RowData& card);
    void showRange(const RowData& deck);
    static Node* switchType(int constellation);

    // CardLayerDecks.cpp: the deck list and a deck's details.
    void initDeckUI();
    void initDeckDetails();
    void initDeckDataList();
    void updateDeck();
    void updateDeckDetails(int rowId);
    void deckSkillsJudgeFunc(const RowData& deck, bool owned);
    void showCardsOf(const RowData& deck);
    static Node* switchDeckCards(int templateId);
    void onScrollViewEvent();

    Widget* cardList_ = nullptr;
    PageView* pages_ = nullptr;
    std::vector<tagUI_Card_Angle> cardTiles_; // in the model's order
    std::set<int> seenCards_;                 // those of every page that was displayed

    Widget* cardDetails_ = nullptr;
    std::array<CardSkillLine, 3> cardSkills_;
    int cardRowId_ = 0;

    Widget* deckList_ = nullptr;
    ScrollView* deckScroll_ = nullptr;
    CustomScrollBar* scrollBar_ = nullptr;
    std::vector<tagUI_Deck_Angle> deckTiles_;

    Widget* deckDetails_ = nullptr;
    std::array<CardSkillLine, 2> deckSkills_;
    Widget* beforeDeckDetails_ = nullptr; // the view that their back button returns to

    Widget* shownView_ = nullptr;
    int shownRowId_ = 0; // of the details that were opened last
};

} // namespace orvane
