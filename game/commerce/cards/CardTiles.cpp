/*
 * Loads the card and deck layouts, styles their labels and fills them from table rows. Each
 * factory's init() looks up the named widgets once and keeps the pointers in a record. Callers
 * copy that record and then use its show methods, which write straight to the widgets without
 * another search. The small tile and the large picture of a card share one loader and differ only
 * in layout and text styles.
 */
#include "game/commerce/cards/CardTiles.h"

#include "game/framework/Screen.h"
#include "game/framework/data/CardFormulas.h"
#include "game/framework/data/DataManager.h"

namespace orvane {
namespace {

constexpr Color kNameEdge{224, 61, 95};
constexpr Color kPiecesEdge{234, 88, 54};

struct CardStyle {
    const char* layout;
    TextStyle level;
    TextStyle name;
    TextStyle pieces;
};

// Both card layouts must use the same widget names, because loadCard() looks up one set of names
// in whichever layout the style gives.
constexpr CardStyle kTileStyle{"UI_card/UI_cardList_card",
                               {.font = font::Round, .size = 20, .outline = Outline{colors::kBlack, 2}},
                               {.font = font::Title, .size = 24, .outline = Outline{kNameEdge, 2}},
                               {.font = font::Number, .size = 20, .outline = Outline{kPiecesEdge, 2}}};
constexpr CardStyle kPictureStyle{"UI_card/UI_card",
                                  {.font = font::Round, .size = 28, .outline = Outline{colors::kBlack, 4}},
                                  {.font = font::Title, .size = 40, .outline = Outline{kNameEdge, 4}},
                                  {.font = font::Number, .size = 32, .outline = Outline{kPiecesEdge, 3}}};
constexpr TextStyle kDeckName{font::Body, 34, colors::kWhite, Outline{{182, 13, 45}, 5}};
constexpr TextStyle kDeckLevel{font::Round, 28, {252, 255, 31}, Outline{colors::kBlack, 4}};

tagUI_Card_Img loadCard(const CardStyle& style) {
    Widget* root = loadLayout(style.layout);
    return {.root = root,
            .cardPanel = root->find<Panel>("Panel_Cardimage"),
            .frame = root->find<ImageView>("IMG_CardFrame"),
            .quality = root->find<ImageView>("IMG_Quality"),
            .barBase = root->find<ImageView>("IMG_baseXP"),
            .pieceBar = root->find<LoadingBar>("ProgressBar_XP"),
            .level = styleText(root, "Label_Level", style.level),
            .name = styleText(root, "Label_Cardname", style.name),
            .pieceFrame = root->find<ImageView>("IMG_DebrisFrame"),
            .pieceCount = styleText(root, "Label_DebrisNumber", style.pieces)};
}

// Qualities count from 1: 1 loads the "B" mark, 3 the "S" mark and 5 the "SSS" mark. A value
// outside 1 to 5 leaves the picture as it was.
void changeImgQuality(ImageView* image, int quality) {
    constexpr const char* kGrades[] = {"B", "A", "S", "SS", "SSS"};
    if (quality >= 1 && quality <= std::ssize(kGrades))
        image->loadTexture(cardMarkPath(std::string("img_pinzhi_") + kGrades[quality - 1]));
}

// Unlike card qualities, deck types count from 0, so type 1 loads "img_di_taopai_xingxiang". An
// unknown type keeps the present seal.
void changeDeckSeal(ImageView* image, int deckType) {
    constexpr const char* kSeals[] = {"xingzuo", "xingxiang", "quanbu"};
    if (deckType >= 0 && deckType < std::ssize(kSeals))
        image->loadTexture(cardMarkPath(std::string("img_di_taopai_") + kSeals[deckType]));
}

} // namespace

std::string cardMarkPath(const std::string& name) {
    return "Image/UI_card/UI_kapian/" + name + ".png";
}

void tagUI_Card_Img::showCard(const RowData& tool) const {
    cardPanel->setBackgroundImage(StringFormat::format("Image/UI_card/UI_TY_card/%d.png", tool.getIntData("resId")));
    changeImgQuality(quality, tool.getIntData("itemQua"));
    name->setString(tool.getStringData("itemName"));
}

void tagUI_Card_Img::showProgress(int cardLevel, int pieces, int needed) const {
    level->setString("Lv" + std::to_string(cardLevel));
    // Multiplying first keeps the fraction: 30 pieces of 40 fill three quarters of the bar,
    // whereas pieces / needed on its own is an integer division and gives 0. A need of zero or
    // less shows a full bar, which also avoids dividing by zero.
    pieceBar->setPercent(needed > 0 ? LoadingBar::kFull * pieces / needed : LoadingBar::kFull);
    // At kNoNextCardLevel the count is not written, so a reused record keeps its earlier text
    // unless the caller changes or hides it.
    if (needed != kNoNextCardLevel) pieceCount->setString(std::to_string(pieces));
}

void tagUI_Deck_Angle::showDeck(const RowData& deck, int deckLevel) const {
    root->setTag(deck.getIntData("id"));
    changeDeckSeal(seal, deck.getIntData("deckType"));
    level->setString(std::to_string(deckLevel));
    // Levels 0 to 4 show the first mark and 5 upwards the second, so a deck that is not owned
    // looks the same here as one at level 4.
    skillMark->loadTexture(
        cardMarkPath(deckLevel < kSecondDeckSkillLevel ? "img_taopai_jineng_1" : "img_taopai_jineng_2"));
    // Name and picture come from the TOOLS row of the deck's item. Without that row both keep what
    // they had, while tag, seal, level and skill mark are already set.
    if (const RowData* tool = DataManager::getInstance()->searchToolById(deck.getIntData("itemId"))) {
        name->setString(tool->getStringData("itemName"));
        picture->loadTexture(ResourceUtils::getConstellationImgPath(tool->getIntData("resId")));
    }
}

bool CardCreate::init() {
    initUI();
    return true;
}

void CardCreate::initUI() {
    // The braces fill the tagUI_Card_Img base of the tile, and newCardAnimation stays null until
    // someone sets it on a copy.
    tile_ = {loadCard(kTileStyle)};
    // With this anchor, a position given to the tile is that of its lower left corner. The large
    // picture of CardImgCreate keeps its layout's own anchor.
    tile_.root->setAnchorPoint(anchor::kBottomLeft);
}

bool CardImgCreate::init() {
    picture_ = loadCard(kPictureStyle);
    return true;
}

bool DeckCreate::init() {
    Widget* root = loadLayout("UI_card/UI_Deck");
    root->setAnchorPoint(anchor::kBottomLeft);
    tile_ = {.root = root,
             .frame = root->find<ImageView>("IMG_Deck"),
             .name = styleText(root, "Label_Cardname", kDeckName),
             .seal = root->find<ImageView>("IMG_Seals"),
             .picture = root->find<ImageView>("IMG_Deckimage"),
             .levelBase = root->find<ImageView>("IMG_Level"),
             .level = styleText(root, "Label_Level", kDeckLevel),
             .skillMark = root->find<ImageView>("IMG_SkillActivate")};
    return true;
}

} // namespace orvane
