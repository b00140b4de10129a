/*
 * Makes the cells of the pack pages and reacts to taps on them. showPages turns each item into one
 * cell per stack. A cell keeps the item's id and its own share of the amount instead of the
 * pointer, and looks the item up again on entering the scene and on a tap. A cell whose item has
 * gone therefore stays as it was drawn and ignores taps.
 */
#include "game/equipment/UIEquipItem.h"

#include "game/equipment/CellPages.h"
#include "game/equipment/EquipWidgets.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr Size kCellSize{130, 160};
constexpr CellGrid kGrid{.rows = 4, .cellHeight = kCellSize.height, .topMargin = 7, .rowGap = 12};
constexpr Vec2 kIconAt{64, 90};
constexpr int kAmountFontSize = 22;
constexpr int kNewMarkZ = 7;
constexpr int kReadyMarkZ = 14;

} // namespace

UIEquipItem::UIEquipItem(const tagTOOL_INFO* tool, int shownAmount, ToolAction onPicked)
    : itemId_(tool->id), shownAmount_(shownAmount), onPicked_(std::move(onPicked)) {
    initUI(tool->templateId);
}

void UIEquipItem::initUI(int templateId) {
    setName("Item_" + std::to_string(templateId));
    setContentSize(kCellSize);
    setTouchEnabled(true);
    icon_ = UIToolItem::create(templateId);
    // Without an icon the cell still has its size and takes taps, so the code below checks icon_
    // before using it.
    if (!icon_) return;
    icon_->setPosition(kIconAt);
    addChild(icon_);
}

void UIEquipItem::showPages(PageView* view, const EquipModel::Tools& tools, const ToolAction& onPicked) {
    // An item of 250 with maxSta 99 becomes three cells that share one id and show 99, 99 and 52.
    std::vector<Widget*> cells;
    for (const tagTOOL_INFO* tool : tools)
        for (const int amount : splitIntoStacks(static_cast<int>(tool->amount), tool->maxSta))
            cells.push_back(create(tool, amount, onPicked));
    showCellPages(view, cells, kGrid);
}

void UIEquipItem::onEnter() {
    Widget::onEnter();
    updateFromData();
}

void UIEquipItem::updateFromData() {
    const tagTOOL_INFO* tool = EquipModel::getInstance()->getToolInfoById(itemId_);
    if (!tool || !icon_) return;
    icon_->setName(tool->itemName, colors::kWhite, true);
    if (tool->itemTyp == item::Equipment) showEquipment(tool);
    if (tool->itemTyp == item::Material) showFragment(tool);
}

void UIEquipItem::showEquipment(const tagTOOL_INFO* tool) {
    // Needed even though addHighlight removes too: a cell that enters again after its flag was
    // cleared would otherwise keep the light.
    removeHighlight(icon_);
    if (tool->isNew) addHighlight(icon_, icon_->getContentSize().center(), kNewMarkZ);
    if (const std::string sign = wearerSignPath(tool); !sign.empty()) icon_->setWearerIcon(sign);
    if (tool->level != 0) icon_->setStgLv(tool->level);
}

void UIEquipItem::showFragment(const tagTOOL_INFO* tool) {
    removeHighlight(this);
    // The question is put for the whole item, so the cells of a split stack light up together.
    if (EquipModel::canFragCompose(tool)) addHighlight(this, kIconAt, kReadyMarkZ);
    icon_->setNum(shownAmount_, kAmountFontSize, colors::kWhite);
}

void UIEquipItem::onClicked() {
    EquipModel* model = EquipModel::getInstance();
    tagTOOL_INFO* tool = model->getToolInfoById(itemId_);
    if (!tool) return;
    // exchange clears the flag and returns the old value, so observers are told on the first tap
    // only.
    if (std::exchange(tool->isNew, false)) {
        if (icon_) removeHighlight(icon_);
        model->notify(EQUIP_OBSERVER_TYPE::NewFlagsCleared);
    }
    if (onPicked_) onPicked_(tool);
}

} // namespace orvane
