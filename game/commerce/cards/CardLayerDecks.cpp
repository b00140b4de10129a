// The deck list and a deck's details.
#include "game/commerce/CommerceWidgets.h"
#include "game/commerce/cards/CardLayer.h"
#include "game/commerce/cards/CustomScrollBar.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/ToolbarScreen.h"

#include <cmath>

namespace orvane {
namespace {

constexpr int kColumns = 3;
constexpr float kRowGap = 10;
constexpr float kListPadding = 20;
constexpr Vec2 kFirstTileInset{5, 18}; // from the list's upper left corner
constexpr float kScrollBarInset = 10;
constexpr int kCardPanels = 4;
constexpr int kDimmedOpacity = 135;

constexpr Color kOpenSkillColor{100, 166, 255};
constexpr TextStyle kDeckName{font::Title, 42, colors::kWhite, Outline{{209, 58, 33}, 5}};
constexpr TextStyle kDeckLevel{.font = font::Round, .size = 28, .outline = Outline{colors::kBlack, 4}};
constexpr TextStyle kDeckCost{.font = font::Number, .size = 24, .outline = Outline{colors::kWhite, 2}};
constexpr TextStyle kSkillName{.font = font::Title, .size = 32, .outline = kWhiteOutline};

const CardModel::Cards& ownedDecks() {
    return CardModel::getInstance()->getDeckDataInfo();
}

int starDebris() {
    return CardModel::getInstance()->getDeckChipNumFunc();
}

} // namespace

void CardLayer::initDeckUI() {
    deckList_ = addLayout(this, "UI_card/UI_Decklist");
    bindButton(deckList_->find<Widget>("BTN_Back"), tagUI_Btn_type::LeaveDeckList);
    styleText(deckList_, "Label_Title", kScreenTitle);
    styleText(deckList_, "Label_starDebrisNumber", kCost);

    deckScroll_ = deckList_->find<ScrollView>("ScrollView_DeckList");
    scrollBar_ = CustomScrollBar::create();
    scrollBar_->initScrollBar(deckScroll_->getContentSize().height - kScrollBarInset);
    scrollBar_->setPosition(deckScroll_->getPosition() +
                            Vec2{deckScroll_->getContentSize().width - kScrollBarInset, 0});
    // Stays hidden until initDeckDataList finds more rows than the view can hold.
    scrollBar_->setVisible(false);
    // The bar belongs to the scroll view's parent, so it stands still while the tiles scroll.
    deckScroll_->getParent()->addChild(scrollBar_);
    // Set after the bar is created, as the handler uses scrollBar_ unchecked.
    deckScroll_->setScrollHandler([this](ScrollView*) { onScrollViewEvent(); });
    initDeckDetails();
}

void CardLayer::onScrollViewEvent() {
    scrollBar_->setScrollBarPercentY(deckScroll_->getScrolledPercent());
}

void CardLayer::initDeckDetails() {
    deckDetails_ = addLayout(this, "UI_card/UI_DeckDetails");
    bindButton(deckDetails_->find<Widget>("BTN_Back"), tagUI_Btn_type::LeaveDeckDetails);
    styleText(deckDetails_, "Label_Title_deck", kScreenTitle);
    styleText(deckDetails_, "Label_Deckname", kDeckName);
    styleText(deckDetails_, "Label_Level", kDeckLevel);
    styleText(deckDetails_, "Label_starDebrisNumber", kCost);
    styleText(CustomButton::create(deckDetails_->find<Button>("BTN_DeckLevelUp")), "Label_starDebrisNumber_0",
              kDeckCost);

    for (int number = 1; CardSkillLine & skill : deckSkills_) {
        // Taken before number++ below, so that both labels carry the number of this skill.
        const std::string suffix = std::to_string(number);
        skill = {number++, kOpenSkillColor, styleText(deckDetails_, "Label_Skillname" + suffix, kSkillName),
                 styleText(deckDetails_, "Label_SkillDescription" + suffix, kSkillDescription)};
    }
    // The second skill alone gets a hint, and deckSkillsLevelJudgeFunc relies on its being there.
    deckSkills_.back().unlockHint = styleText(deckDetails_, "Label_SkillUnlockLevel_5", kUnlockHint);
}

// Works in two passes: the tiles are made first, because their height decides the height of the
// container, and only then placed, because y is measured from that container's bottom.
void CardLayer::initDeckDataList() {
    deckScroll_->removeAllChildren();
    deckTiles_.clear();
    const int count = std::ssize(ownedDecks());
    for (int index = 0; index < count; ++index)
        deckTiles_.push_back(DeckCreate::create()->getDeckUIAngel());
    // Nothing to measure or place; the bar keeps its state, which is hidden from the start.
    if (deckTiles_.empty()) return;

    const Size view = deckScroll_->getContentSize();
    const float tileHeight = deckTiles_.front().root->getContentSize().height;
    const float pitch = tileHeight + kRowGap;
    // The division drops the remainder and tileHeight adds the last row. Seven decks with tiles
    // 100 high give 2 * 110 + 100 + 20 = 340. The height does not fall below the view's, so a few
    // decks still start at its top.
    const float height = std::max(view.height, count / kColumns * pitch + tileHeight + kListPadding);
    deckScroll_->setInnerContainerSize({view.width, height});
    scrollBar_->setVisible(height > view.height);
    // A share from 0 to 1, since height is at least the view's: a view of 170 over a height of 340
    // gives a bar of half length.
    scrollBar_->setScrollBarLengthPercent(view.height / height);
    scrollBar_->setScrollBarPercentY(0);

    for (int index = 0; index < count; ++index) {
        Widget* tile = deckTiles_[index].root;
        // The column offset is rounded down to a whole number: in a view 500 wide, column 1 starts
        // at 166 + 5 = 171. In y, index / kColumns is divided as integers first, so the tiles of a
        // row share one height; in the example of 340, the seventh deck lies at 340 - 18 - 220 -
        // 100 = 2.
        tile->setPosition({std::floor(view.width / kColumns * (index % kColumns)) + kFirstTileInset.x,
                           height - kFirstTileInset.y - index / kColumns * pitch - tileHeight});
        bindButton(tile, tagUI_Btn_type::DeckTile);
        deckScroll_->addChild(tile);
    }
}

void CardLayer::updateDeck() {
    // Tiles are rebuilt when the number of decks changes; a level-up alone just refills them
    // below.
    if (deckTiles_.size() != ownedDecks().size()) initDeckDataList();
    // Each refresh of the list returns to the top, also one caused by items received while it is
    // open.
    deckScroll_->jumpToTop();
    setText(deckList_, "Label_starDebrisNumber", std::to_string(starDebris()));
    setShown(deckList_, "Panel_NoDecks", deckTiles_.empty());
    // Pairs tiles with decks by index, which the rebuild above makes valid. A deck without a table
    // row keeps its tile as it was.
    for (std::size_t index = 0; index < deckTiles_.size(); ++index)
        if (const RowData* row = DataManager::getInstance()->searchCardBaseById(ownedDecks()[index].rowId))
            deckTiles_[index].showDeck(*row, ownedDecks()[index].level);
}

void CardLayer::updateDeckDetails(int rowId) {
    const RowData* row = DataManager::getInstance()->searchCardBaseById(rowId);
    const RowData* tool = row ? DataManager::getInstance()->searchToolById(row->getIntData("itemId")) : nullptr;
    // Nothing has been changed yet at this point, so an unknown row leaves the former details
    // standing whole.
    if (!tool) return;
    const bool owned = CardModel::getInstance()->findOwned(row->getIntData("itemId")) != nullptr;

    setText(deckDetails_, "Label_Deckname", tool->getStringData("itemName"));
    // Ownership decides on the 0, because the row of a deck not owned still has a level of its
    // own.
    setText(deckDetails_->find("IMG_Level_0"), "Label_Level", std::to_string(owned ? row->getIntData("Level") : 0));
    setText(deckDetails_, "Label_starDebrisNumber", std::to_string(starDebris()));
    deckSkillsJudgeFunc(*row, owned);
    showCardsOf(*row);

    auto* button = deckDetails_->find<Button>("BTN_DeckLevelUp");
    // Decks pay from the common stock of star debris, so that is the count offered here and not a
    // number of pieces.
    offerLevelUp(button, tagUI_Btn_type::LevelUpDeck, button->find<Text>("Label_starDebrisNumber_0"), *row,
                 starDebris());
    // offerLevelUp knows the debris but not the ownership. Without this, a player with enough
    // debris could ask to raise a deck that they lack.
    button->setTouchEnabled(owned);
    button->setOpacity(owned ? kOpaque : kDimmedOpacity);
}

void CardLayer::deckSkillsJudgeFunc(const RowData& deck, bool owned) {
    for (const CardSkillLine& skill : deckSkills_)
        skill.show(deck, owned);
}

// Needs the hint label from initDeckDetails. Below kSecondDeckSkillLevel it shows the hint and
// leaves the colours alone; from that level on it hides the hint and colours the skill as gained.
void CardLayer::deckSkillsLevelJudgeFunc(int level) {
    CardSkillLine& second = deckSkills_.back();
    const bool isOpen = level >= kSecondDeckSkillLevel;
    second.unlockHint->setVisible(!isOpen);
    if (!isOpen) return;
    colorText(second.name, kGainedSkillColor);
    colorText(second.description, colors::kBlack);
}

// Four cards fill the panels and two take the middle ones; the layout has no place for another count.
void CardLayer::showCardsOf(const RowData& deck) {
    const auto panel = [this](int index) { return deckDetails_->find("Panel_DeckCard" + std::to_string(index + 1)); };
    // All panels are emptied first, so going from a deck of four cards to one of two leaves no old
    // pictures at the sides.
    for (int index = 0; index < kCardPanels; ++index)
        panel(index)->removeAllChildren();

    const std::vector<int> cards = StringFormat::intList(deck.getStringData("needcard"));
    const int count = std::ssize(cards);
    if (count != kCardPanels && count != kCardPanels / 2) return;
    // Centres the cards: four start at index 0, two start at (4 - 2) / 2 = 1 and so take
    // Panel_DeckCard2 and Panel_DeckCard3.
    for (int index = (kCardPanels - count) / 2; const int templateId : cards)
        panel(index++)->addChild(switchDeckCards(templateId));
}

// The picture of one of a deck's cards, without its pieces.
Node* CardLayer::switchDeckCards(int templateId) {
    const tagUI_Card_Img picture = CardImgCreate::create()->getCardImgAngel();
    updateSingleCardDetail(picture, templateId);
    // Hidden after the shared fill, which knows no variant without the piece count.
    picture.pieceFrame->setVisible(false);
    picture.pieceCount->setVisible(false);
    return picture.root;
}

} // namespace orvane
