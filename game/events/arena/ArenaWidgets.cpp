/*
 * Draws the pieces that the arena's screens share: titles, portraits, item icons, rank badges and
 * one line of text. The functions keep no state and work on the node or panel passed in. Portraits
 * and items go through one helper that empties the panel first, so repeated calls do not pile up
 * icons.
 */
#include "game/events/arena/ArenaWidgets.h"

#include "game/events/rank/UIRankNode.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/items/UIToolItem.h"

namespace orvane::arena {
namespace {

constexpr float kPortraitScale = 0.6f;
constexpr int kLastShieldRank = 9;

void replaceContent(Node* panel, Node* content, float scale) {
    panel->removeAllChildren();
    addCentered(panel, content)->setScale(scale);
}

} // namespace

void initSideScreen(Node* screen, std::string_view titleLabel) {
    styleText(screen, titleLabel, kScreenTitle);
    // The button is part of the screen it closes, so the removal waits for the next frame rather
    // than happening inside the tap's own handler.
    onTap(screen, "Button_fanhui", [screen] { removeNextFrame(screen); });
}

void showPortrait(Node* panel, int skinId) {
    if (const RowData* skin = DataManager::getInstance()->searchRoleAppendById(skinId))
        replaceContent(panel, ImageView::create(ResourceUtils::getRoleSmallImgPath(skin->getIntData("resId"))),
                       kPortraitScale);
}

void showItem(Node* panel, int templateId, int amount, float scale) {
    if (UIToolItem* icon = UIToolItem::create(templateId)) {
        icon->setNum(amount, kAmountFontSize, colors::kWhite);
        replaceContent(panel, icon, scale);
    }
}

// Exactly one of the three looks is shown. The band 10-20 and the single rank 12 go to figures; a
// single rank goes to the medal up to UIRankNode::kLastMedalRank and to the shield from there up
// to 9. The shield is shown or hidden through IMG_BaseRank4_9, but its picture is loaded into
// IMG_Rank4_9.
void showRankBadge(Node* row, int minRank, int maxRank) {
    const bool isBand = minRank != maxRank;
    const bool inFigures = isBand || minRank > kLastShieldRank;
    const bool hasMedal = !inFigures && minRank <= UIRankNode::kLastMedalRank;
    setShown(row, "Label_Rank10", inFigures);
    setShown(row, "IMG_Rank1_3", hasMedal);
    setShown(row, "IMG_BaseRank4_9", !inFigures && !hasMedal);
    if (inFigures)
        setText(row, "Label_Rank10", std::to_string(minRank) + (isBand ? "-" + std::to_string(maxRank) : ""));
    else
        row->find<ImageView>(hasMedal ? "IMG_Rank1_3" : "IMG_Rank4_9")->loadTexture(UIRankNode::rankPicture(minRank));
}

std::string exchangesLeftText(int count) {
    return "今天还可以兑换" + std::to_string(count) + "个";
}

} // namespace orvane::arena
