/*
 * Builds the small pieces that several screens share: amount icons and rows of them, a stacked
 * scroll list, shortage colouring, the reward pop-up and the diamond counter. The free functions
 * keep no state and work on the nodes they are given. DiamondPurse holds a label and rewrites it
 * on each event it receives, so attach has to run before the first one.
 */
#include "game/commerce/CommerceWidgets.h"

#include "game/framework/Screen.h"
#include "game/player/MainModel.h"
#include "game/player/items/UIToolItem.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr Color kShortColor{255, 0, 0};
constexpr int kAmountFontSize = 22;
constexpr int kRewardsZ = 7;
constexpr float kCellGap = 10;
constexpr float kFreeAboveCells = 60;

} // namespace

void markShortage(Text* cost, bool isShort) {
    colorText(cost, isShort ? kShortColor : colors::kBlack);
}

UIToolItem* createAmountIcon(int templateId, int amount, float scale) {
    UIToolItem* icon = UIToolItem::create(templateId);
    if (!icon) return nullptr;
    icon->setScale(scale);
    icon->setNum(amount, kAmountFontSize, colors::kWhite);
    return icon;
}

// Icons run in ascending template id, the order of the map. The step between them is the unscaled
// icon width plus the gap, whatever the scale.
std::vector<UIToolItem*> fillIconRow(Node* panel, const std::map<int, int>& items, float scale, float gap) {
    panel->removeAllChildren();
    std::vector<UIToolItem*> icons;
    for (const auto& [templateId, amount] : items) {
        UIToolItem* icon = createAmountIcon(templateId, amount, scale);
        if (!icon) continue;
        icon->setAnchorPoint(anchor::kLeft);
        // Counting the icons placed so far, and not the map entries, keeps a skipped unknown item
        // from leaving a hole in the row.
        icon->setPosition({icons.size() * (UIToolItem::kSize.width + gap), panel->getContentSize().height / 2});
        panel->addChild(icon);
        icons.push_back(icon);
    }
    return icons;
}

void showRewards(Node* screen, const tagElementInfo& rewards) {
    screen->addChild(LayerGetElement::create(rewards), kRewardsZ);
}

void stackCells(ScrollView* view, const std::vector<Widget*>& cells) {
    view->removeAllChildren();
    // With no cells there is no front to measure, so the view stays empty and keeps its former
    // inner size.
    if (cells.empty()) return;
    const Size cellSize = cells.front()->getContentSize();
    const float pitch = cellSize.height + kCellGap;
    view->setInnerContainerSize({cellSize.width, pitch * cells.size() + kFreeAboveCells});

    // Read back from the view, so the cells hang from the top of the height it really has. Three
    // cells 100 high give a pitch of 110 and a height of 390; top starts at 330 and the cells'
    // bottoms lie at 230, 120 and 10.
    float top = view->getInnerContainerSize().height - kFreeAboveCells;
    for (Widget* cell : cells) {
        cell->setAnchorPoint(anchor::kBottomLeft);
        cell->setPosition({0, top - cellSize.height});
        view->addChild(cell);
        top -= pitch;
    }
    view->jumpToTop();
}

void DiamondPurse::attach(Node* page) {
    // The label comes first because each event leads to refresh, which uses it unchecked.
    label_ = page->find<Text>("Label_Diamonds");
    observe<MainModel>();
    refresh();
}

void DiamondPurse::refresh() {
    // Clamped while still 64 bits wide, since the formatter gets an int: 3,000,000,000 diamonds
    // show as 2,147,483,647 and do not wrap to a negative number.
    const auto diamonds =
        std::min<std::int64_t>(MainModel::getInstance()->getDiamond(), std::numeric_limits<int>::max());
    label_->setString(StringFormat::formatNumber(static_cast<int>(diamonds), true));
}

} // namespace orvane
