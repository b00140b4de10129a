/*
 * Moves the player between the four card views and keeps the visible one in step with the model.
 * Taps arrive in btnAdvanceClick, which opens a view or sends a level-up request; showView then
 * makes one view visible and refreshView fills it. A level-up changes nothing here until the model
 * reports it through updateSelf. The views are remembered by table row, and a row stands for one
 * item at one level, so updateFunc has to move the remembered rows on after each level-up.
 */
#include "game/commerce/cards/CardLayer.h"

#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/cards/CardController.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/LayerLackTool.h"
#include "game/player/scene/MainInfoLayer.h"

namespace orvane {
namespace {

constexpr Vec2 kLevelUpOffset{-2, 0};

} // namespace

bool CardLayer::init() {
    // All four views must exist before showView, which sets the visibility of each.
    initUI();
    showView(cardList_);
    observe<CardModel>();
    return TransLayer::init();
}

void CardLayer::initUI() {
    initCardUI();
    initDeckUI();
}

void CardLayer::onExit() {
    // The marks of the cards seen go out on leaving, so they stay visible while the player turns
    // the pages.
    clearNewFlags(seenCards_);
    TransLayer::onExit();
}

// ListReplaced is left out on purpose of order: updateCardDetails raises it itself through
// clearNewFlags, and a refresh in answer could start the same update again.
void CardLayer::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<CARD_DATA_EVENT>() == CARD_DATA_EVENT::ItemsReceived) refreshView();
    if (event.typeAs<CARD_DATA_EVENT>() == CARD_DATA_EVENT::LevelledUp) updateFunc(shownRowId_);
}

void CardLayer::bindButton(Widget* button, tagUI_Btn_type kind) {
    onTap(button, [=, this] { btnAdvanceClick(button, kind); });
}

void CardLayer::btnAdvanceClick(const Widget* sender, tagUI_Btn_type kind) {
    using enum tagUI_Btn_type;
    switch (kind) {
    case Close: return MainInfoLayer::closeToolbarScreen();
    case OpenDeckList: return showView(deckList_);
    case LeaveCardDetails:
    case LeaveDeckList: return showView(cardList_);
    case LeaveDeckDetails:
        // By now shownRowId_ holds the deck's row, so the way back to a card needs the separate
        // cardRowId_.
        return beforeDeckDetails_ == cardDetails_ ? openCardDetails(cardRowId_) : showView(deckList_);
    case LevelUpCard:
    case LevelUpDeck: return levelUpShown();
    // The tag is read at the tap and not when the button is bound, so a tile opens the row that
    // fillTile gave it last.
    case CardTile: return openCardDetails(sender->getTag());
    case DeckTile: return openDeckDetails(sender->getTag());
    case Free: return;
    }
}

void CardLayer::showView(Widget* view) {
    shownView_ = view;
    for (Widget* each : {cardList_, cardDetails_, deckList_, deckDetails_})
        each->setVisible(each == view);
    refreshView();
}

void CardLayer::refreshView() {
    if (shownView_ == cardList_) updateCard();
    if (shownView_ == cardDetails_) updateCardDetails(shownRowId_);
    if (shownView_ == deckList_) updateDeck();
    if (shownView_ == deckDetails_) updateDeckDetails(shownRowId_);
}

void CardLayer::openCardDetails(int rowId) {
    shownRowId_ = cardRowId_ = rowId;
    showView(cardDetails_);
}

void CardLayer::openDeckDetails(int rowId) {
    // Must be taken before showView, which overwrites shownView_.
    beforeDeckDetails_ = shownView_;
    shownRowId_ = rowId;
    showView(deckDetails_);
}

// The old row still names the item, and the model then gives that item's entry at its new level.
// An unknown row or an item not owned leaves the view as it is.
void CardLayer::updateFunc(int previousRowId) {
    const RowData* previous = DataManager::getInstance()->searchCardBaseById(previousRowId);
    const auto* raised = previous ? CardModel::getInstance()->findOwned(previous->getIntData("itemId")) : nullptr;
    if (!raised) return;
    // Copied before the refresh, because clearing a new mark there can replace the model's list
    // and leave raised pointing at freed memory.
    shownRowId_ = raised->rowId;
    refreshView();

    // A deckType of -1 marks a card. A deck stops here, without the animation and with cardRowId_
    // still at the card it may have been opened from.
    if (const bool isDeck = previous->getIntData("deckType") != -1; isDeck) return;
    cardRowId_ = shownRowId_;
    Armature* cheer = addArmature(this, "Ani_Brevik_kapaixing_shengji", visibleSize().center() + kLevelUpOffset);
    cheer->playWithIndex(0, Armature::Once);
    cheer->removeOnComplete();
}

// With 3 pieces of 5 the label reads "3/5" in red and a tap opens the pop-up for the lacking
// debris; with 5 of 5 the tap runs the given action. At the last level the button is hidden.
void CardLayer::offerLevelUp(Widget* button, tagUI_Btn_type kind, Text* cost, const RowData& row, int have) {
    const int need = row.getIntData("needDebris");
    button->setVisible(need != kNoNextCardLevel);
    cost->setString(StringFormat::format("%d/%d", have, need));
    markShortage(cost, have < need);
    if (have >= need) return bindButton(button, kind);
    // The handler copies the debris id and the count, so it keeps no reference to the row.
    onTap(button, [this, have, debris = row.getIntData("debrisId")] { addChild(LayerLackTool::create(debris, have)); });
}

void CardLayer::levelUpShown() const {
    // The request carries the item's template id and not the row, whose id changes with the level.
    if (const RowData* row = DataManager::getInstance()->searchCardBaseById(shownRowId_))
        CardController::getInstance()->cardUpLevelReq(row->getIntData("itemId"));
}

void CardLayer::updateSingleCardDetail(const tagUI_Card_Img& picture, int templateId) {
    const Card_data_Info_Serv* owned = CardModel::getInstance()->findOwned(templateId);
    // A lacked card borrows the row of level 1, so its picture can show the pieces that row asks
    // for while the level reads 0.
    const auto card = owned ? *owned : Card_data_Info_Serv{.rowId = cardRowId(templateId, 1), .level = 0};

    DataManager* tables = DataManager::getInstance();
    if (const RowData* tool = tables->searchToolById(templateId)) picture.showCard(*tool);
    if (const RowData* row = tables->searchCardBaseById(card.rowId))
        picture.showProgress(card.level, card.num, row->getIntData("needDebris"));
    if (!owned) addCentered(picture.root, ImageView::create(cardMarkPath("img_kuang_card_zhezhao")));
}

} // namespace orvane
