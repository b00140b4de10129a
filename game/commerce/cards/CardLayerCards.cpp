// The collection's pages and a card's details.
#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/cards/CardLayer.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/framework/ui/UIPagingIconBar.h"

namespace orvane {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr int kCardsPerPage = kColumns * kRows;
constexpr Vec2 kTileInset{8, 18};
constexpr const char* kPagingBarName = "pagingBar";
constexpr float kPagingBarShiftPerPage = 4;
constexpr float kPagingBarY = 8;
constexpr int kTagPanels = 4;

constexpr TextStyle kHeading{font::Title, 32, {100, 166, 255}, Outline{colors::kWhite, 4}};
constexpr TextStyle kSkillsTitle{font::Title, 40, {244, 124, 44}, Outline{{255, 222, 109}, 6}};
constexpr TextStyle kSkillName{.font = font::Body, .size = 32, .outline = kWhiteOutline};

const CardModel::Cards& ownedCards() {
    return CardModel::getInstance()->getCardDataInfo();
}

// Places count from the upper left, while y grows upwards, so the row is turned over. On a page of
// 300 by 300, place 0 lands at (0, 200) and place 4 at (100, 100), each before the inset is added.
Vec2 placeOnPage(int place, Size page) {
    const Vec2 cell{place % kColumns * page.width / kColumns, (kRows - 1 - place / kColumns) * page.height / kRows};
    return cell + kTileInset;
}

void addPagingBar(PageView* pages) {
    const int count = pages->getPageCount();
    // A single page needs no bar, so whoever looks the bar up by name must expect null.
    if (count <= 1) return;
    UIPagingIconBar* bar = UIPagingIconBar::create(count, pages->getCurrentPageIndex());
    bar->setAnchorPoint(anchor::kCenter);
    // The bar moves left as pages are added, by 20 for five pages.
    bar->setPosition({pages->getContentSize().width / 2 - kPagingBarShiftPerPage * count, kPagingBarY});
    pages->addChild(bar, 1, kPagingBarName);
}

// Runs again on each update of the list, so it must bear repeating on a tile already filled. When
// a table row is missing, the tile stays as it was.
void fillTile(tagUI_Card_Angle& tile, const Card_data_Info_Serv& card) {
    const RowData* tool = DataManager::getInstance()->searchToolById(card.templateId);
    const RowData* row = DataManager::getInstance()->searchCardBaseById(card.rowId);
    if (!tool || !row) return;
    // Set anew each time because a level-up gives the card another row, and the tap opens the row
    // in the tag.
    tile.root->setTag(card.rowId);
    tile.showCard(*tool);
    tile.showProgress(card.level, card.num, row->getIntData("needDebris"));
    tile.pieceCount->setString(std::to_string(card.num));

    // The stored pointer tells whether the mark is already there, which keeps repeated updates
    // from stacking a second animation on the tile.
    if (card.isNew && !tile.newCardAnimation) {
        Armature* mark = addCentered(tile.root, createArmature("Ani_Brevik_xinkapian"), 1);
        mark->playWithIndex(0);
        tile.newCardAnimation = mark;
    } else if (!card.isNew && tile.newCardAnimation) {
        // The pointer is cleared along with the removal, so a later update neither removes the
        // mark twice nor takes it for present.
        std::exchange(tile.newCardAnimation, nullptr)->removeFromParent();
    }
}

// Hands the panel back so that a caller can empty and refill it in one expression.
Node* emptied(Node* panel) {
    panel->removeAllChildren();
    return panel;
}

} // namespace

void CardLayer::initCardUI() {
    cardList_ = addLayout(this, "UI_card/UI_cardList");
    styleText(cardList_, "Label_Title", kScreenTitle);
    bindButton(cardList_->find<Widget>("BTN_close"), tagUI_Btn_type::Close);
    bindButton(cardList_->find<Widget>("BTN_Deck"), tagUI_Btn_type::OpenDeckList);

    pages_ = cardList_->find<PageView>("PageView_CardList");
    // A page turned to counts as seen even where there is no bar to highlight.
    pages_->setTurnHandler([this](PageView* pages) {
        if (auto* bar = pages->getChildByName<UIPagingIconBar>(kPagingBarName))
            bar->setPageIconHighlighted(pages->getCurrentPageIndex());
        setShowedCardDataFunc(pages->getCurrentPageIndex());
    });
    initCardDetails();
}

void CardLayer::initCardDetails() {
    cardDetails_ = addLayout(this, "UI_card/UI_cardDetails");
    bindButton(cardDetails_->find<Widget>("BTN_Back"), tagUI_Btn_type::LeaveCardDetails);
    bindButton(cardDetails_->find<Widget>("BTN_Free"), tagUI_Btn_type::Free);
    styleText(cardDetails_, "Label_Title_1", kScreenTitle);
    styleText(cardDetails_, "Label_Range", kHeading);
    styleText(cardDetails_, "Label_Deckrange", kHeading);
    styleText(cardDetails_, "Label_Title", kSkillsTitle);
    styleText(CustomButton::create(cardDetails_->find<Button>("Button_Levelup")), "Label_DebrisNumber", kCost);

    // The description and the hint are looked up inside the name label, not in the view. The first
    // skill gets no unlock hint, as its number is 1 when the test is made.
    for (int number = 1; CardSkillLine & skill : cardSkills_) {
        Text* name = styleText(cardDetails_, "Label_Skillname" + std::to_string(number), kSkillName);
        skill = {number, kGainedSkillColor, name, styleText(name, "Label_SkillDescription", kSkillDescription)};
        if (number++ > 1) skill.unlockHint = styleText(name, "Label_SkillUnlockLevel", kUnlockHint);
    }
}

void CardLayer::initCardDataList() {
    pages_->removeAllPages();
    // The paging bar was added as a child and not as a page, so it is cleared separately;
    // otherwise a rebuilt list could show two bars.
    pages_->removeAllChildren();
    // The tiles point at widgets that were just removed, so they have to go too.
    cardTiles_.clear();
    for (int index = 0; index < std::ssize(ownedCards()); ++index) {
        // Opens a page at indexes 0, 9, 18 and so on. With ten cards, the last one has index 9 and
        // takes place 0 of the second page.
        if (index % kCardsPerPage == 0) pages_->addPage(Panel::create());
        Widget* tile = cardTiles_.emplace_back(CardCreate::create()->geCardUIAngel()).root;
        tile->setPosition(placeOnPage(index % kCardsPerPage, pages_->getContentSize()));
        bindButton(tile, tagUI_Btn_type::CardTile);
        pages_->getPages().back()->addChild(tile);
    }
    // Comes last because the bar's length and position follow from the finished page count.
    addPagingBar(pages_);
}

void CardLayer::updateCard() {
    // Cards are only ever appended, so the tiles stand until there is a new one.
    if (cardTiles_.size() != ownedCards().size()) initCardDataList();
    // Tile and card are paired by index, which holds because the sizes were made equal above and
    // the tiles were built in the model's order.
    for (std::size_t index = 0; index < cardTiles_.size(); ++index)
        fillTile(cardTiles_[index], ownedCards()[index]);
    setShown(cardList_, "Panel_NoCards", cardTiles_.empty());
    // The page in view has to be recorded here, since the turn handler speaks for a page only when
    // the player turns to it.
    setShowedCardDataFunc(pages_->getCurrentPageIndex());
}

// Notes the cards of a page as seen but leaves their marks for onExit to clear. With 12 cards,
// page 1 covers indexes 9 to 11. Template ids are kept because they outlast a level-up, unlike row
// ids.
void CardLayer::setShowedCardDataFunc(int page) {
    const int end = std::min<int>((page + 1) * kCardsPerPage, std::ssize(ownedCards()));
    for (int index = page * kCardsPerPage; index < end; ++index)
        seenCards_.insert(ownedCards()[index].templateId);
}

void CardLayer::clearNewFlags(const std::set<int>& templateIds) {
    // With nothing new in the model, this spares the copy and an event to all observers.
    if (!CardModel::getInstance()->hasActived()) return;
    CardModel::Cards cards = ownedCards();
    for (Card_data_Info_Serv& card : cards)
        if (templateIds.contains(card.templateId)) card.isNew = false;
    // The whole list is swapped, so pointers that findOwned returned earlier no longer hold after
    // this call.
    CardModel::getInstance()->setCardDataInfo(std::move(cards));
}

void CardLayer::updateCardDetails(int rowId) {
    const RowData* row = DataManager::getInstance()->searchCardBaseById(rowId);
    if (!row) return;
    const int templateId = row->getIntData("itemId");
    // Has to come before the lookups below, since it can replace the list that their pointers lead
    // into.
    clearNewFlags({templateId});

    const tagUI_Card_Img picture = CardImgCreate::create()->getCardImgAngel();
    updateSingleCardDetail(picture, templateId);
    emptied(cardDetails_->find("Panel_Card"))->addChild(picture.root);
    cardSkillsJudgeFunc(*row);

    const Card_data_Info_Serv* card = CardModel::getInstance()->findOwned(templateId);
    auto* button = cardDetails_->find<Button>("Button_Levelup");
    // A card not owned counts as having no pieces.
    offerLevelUp(button, tagUI_Btn_type::LevelUpCard, button->find<Text>("Label_DebrisNumber"), *row,
                 card ? card->num : 0);
    showDeckOf(*row);
}

void CardLayer::cardSkillsJudgeFunc(const RowData& card) {
    // Passes true whether or not the card is owned; the deck's counterpart passes the real
    // ownership.
    for (const CardSkillLine& skill : cardSkills_)
        skill.show(card, true);
}

void CardLayer::showDeckOf(const RowData& card) {
    const int deckId = card.getIntData("Deck");
    const Card_data_Info_Serv* owned = CardModel::getInstance()->findOwned(deckId);
    // A deck not owned is shown from its level 1 row, with level 0 on the tile.
    const int rowId = owned ? owned->rowId : cardRowId(deckId, 1);
    const RowData* deck = DataManager::getInstance()->searchCardBaseById(rowId);
    // Emptied before the row is checked, so the deck of the card shown before does not stay
    // behind.
    Node* panel = emptied(cardDetails_->find("Panel_Deck"));
    if (!deck) return;

    const tagUI_Deck_Angle tile = DeckCreate::create()->getDeckUIAngel();
    tile.showDeck(*deck, owned ? owned->level : 0);
    bindButton(tile.root, tagUI_Btn_type::DeckTile);
    panel->addChild(tile.root);
    showRange(*deck);
}

// Goes through all four panels and not just those needed, so tags of an earlier deck vanish. A
// deck with two constellations fills Panel_Tag1 and Panel_Tag2 and leaves the others empty;
// entries past the fourth are not shown.
void CardLayer::showRange(const RowData& deck) {
    const std::vector<int> served = StringFormat::intList(deck.getStringData("cardConstellation"));
    for (int index = 0; index < kTagPanels; ++index) {
        Node* panel = emptied(cardDetails_->find("Panel_Tag" + std::to_string(index + 1)));
        if (index < std::ssize(served)) addCentered(panel, switchType(served[index]));
    }
}

// The tag that names a constellation, the crystal or everyone.
Node* CardLayer::switchType(int constellation) {
    // The number is the file name, so a new value in the table needs a picture of that number.
    return ImageView::create(StringFormat::format("Image/UI_card/UI_Location/%d.png", constellation));
}

} // namespace orvane
