/*
 * Runs the chooser in one of two forms: a table of UIReplaceEquip rows for Replace, or pages of
 * UIEquipItem cells for Smelt. itemIds_ is the list behind both, and it holds ids so that it can
 * outlast an item's removal. Taps from either form meet in onItemClicked, which calls the opener's
 * callback, after a question if the item is worn. Events from EquipModel close the layer or
 * shorten the list.
 */
#include "game/equipment/UniPackLayer.h"

#include "game/commerce/cards/CustomScrollBar.h"
#include "game/equipment/EquipWidgets.h"
#include "game/equipment/UIReplaceEquip.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/CustomPop.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr int kShadeOpacity = 128;
constexpr Size kRowSize{620, 230};
constexpr float kThumbLength = 0.95f;
constexpr std::string_view kRowName = "equipNode";

} // namespace

UniPackLayer::UniPackLayer(UNI_PACK_OPEN_TYPE type, ToolAction onSelect, const EquipModel::Tools& tools)
    : type_(type), onSelect_(std::move(onSelect)), itemIds_(EquipModel::idsOf(tools)) {}

bool UniPackLayer::init() {
    if (!ModalLayer::init()) return false;
    setName("UniPackLayer");
    initUI();
    observe<EquipModel>();
    return true;
}

void UniPackLayer::initUI() {
    openPopup(*this, "Ui_Equipment/Ui_Replacement", kShadeOpacity);
    pages_ = find<PageView>("PageView_Item");
    type_ == UNI_PACK_OPEN_TYPE::Replace ? initTableList() : initPageList();
}

void UniPackLayer::initTableList() {
    // In this form the page view of the layout only lends its place and size to the table.
    const Size size = pages_->getContentSize();
    table_ = TableView::create(this, size);
    table_->setPosition(pages_->getPosition());
    pages_->getParent()->addChild(table_);

    scrollBar_ = CustomScrollBar::create();
    scrollBar_->initScrollBar(size.height);
    scrollBar_->setScrollBarLengthPercent(kThumbLength);
    scrollBar_->setScrollBarPercentY(0);
    scrollBar_->setAnchorPoint(anchor::kBottomRight);
    scrollBar_->setPosition(pages_->getPosition() + Vec2{size.width, 0});
    pages_->getParent()->addChild(scrollBar_);
    // scrollViewDidScroll uses scrollBar_ without a check, so the bar has to exist before the
    // table gets its delegate.
    table_->setDelegate(this);
}

void UniPackLayer::initPageList() {
    UIEquipItem::showPages(pages_, EquipModel::getInstance()->findTools(itemIds_),
                           [this](tagTOOL_INFO* tool) { onItemClicked(tool); });
}

void UniPackLayer::updateSelf(const ObserverEvent& event) {
    using enum EQUIP_OBSERVER_TYPE;
    const auto type = event.typeAs<EQUIP_OBSERVER_TYPE>();
    // A choice in the Replace form does not close the layer by itself; these events do.
    if (type == Changed || type == TakenOff) dispose();
    if (type == Smelted) dropVanishedItems();
}

// The answer to a smelting may come long after it was asked for.
void UniPackLayer::dropVanishedItems() {
    // findTools looks the ids up in the model, and the list is rebuilt from the items it returns.
    // This must come before the reload, which reads the new size and entries.
    itemIds_ = EquipModel::idsOf(EquipModel::getInstance()->findTools(itemIds_));
    table_ ? table_->reloadData() : initPageList();
}

void UniPackLayer::onItemClicked(tagTOOL_INFO* tool) {
    // The question takes over from here: the callback then runs only if the player agrees.
    if (type_ == UNI_PACK_OPEN_TYPE::Replace && tool->isWorn()) return confirmStripping(tool);
    if (onSelect_) onSelect_(tool);
    if (type_ == UNI_PACK_OPEN_TYPE::Smelt) dispose();
}

void UniPackLayer::confirmStripping(const tagTOOL_INFO* tool) {
    const OrvaneRoleBase* wearer = RoleModel::getInstance()->getOrvaneBaseByType(tool->wearer);
    // With no wearer to name, the choice is dropped without a question.
    if (!wearer) return;
    // The answer comes later, so the handler holds a reference that keeps the layer alive, and an
    // id instead of the item pointer.
    CustomPop::confirm("该操作会将此装备从" + wearer->getName() + "身上无情脱下,是否继续?",
                       [self = RefPtr<UniPackLayer>(this), id = tool->id] {
                           tagTOOL_INFO* chosen = EquipModel::getInstance()->getToolInfoById(id);
                           // The layer may have been closed while the question was open; a
                           // reference keeps it in memory but not running, and the choice is then
                           // ignored.
                           if (chosen && self->isRunning() && self->onSelect_) self->onSelect_(chosen);
                       });
}

int UniPackLayer::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(itemIds_.size());
}

Size UniPackLayer::cellSizeForTable(TableView*) {
    return kRowSize;
}

TableViewCell* UniPackLayer::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell = table->dequeueCell();
    // A reused cell already has its row under kRowName. The row's handler is given the tapped
    // item, so it stays right whichever item the row shows next.
    if (!cell) {
        cell = TableViewCell::create();
        UIReplaceEquip* row = UIReplaceEquip::create([this](tagTOOL_INFO* tool) { onItemClicked(tool); });
        row->setAnchorPoint(anchor::kBottom);
        // Half of the row width of 620 puts the bottom centre of the row at x = 310.
        row->setPosition(kRowSize.center().x, 0);
        cell->addChild(row, 0, kRowName);
    }
    // The index stays in range because the table takes its count from the same list and is
    // reloaded when that changes.
    const int id = itemIds_[static_cast<std::size_t>(index)];
    cell->getChildByName<UIReplaceEquip>(kRowName)->updateParam(EquipModel::getInstance()->getToolInfoById(id));
    return cell;
}

void UniPackLayer::scrollViewDidScroll(TableView* table) {
    scrollBar_->setScrollBarPercentY(table->getScrolledPercent());
}

} // namespace orvane
