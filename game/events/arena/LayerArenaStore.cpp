/*
 * Shows the player's score and the goods it buys, and keeps both in step with the model. Entering
 * requests the store, and the reply redraws everything. An exchange redraws only the score and the
 * good concerned, so the list is not reloaded for it. The table asks for its cells as they scroll
 * into view, which is why a good's widget is looked up by id when needed and not remembered.
 */
#include "game/events/arena/LayerArenaStore.h"

#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/TableRows.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr std::string_view kGoodName = "itemNode";

} // namespace

bool LayerArenaStore::init() {
    if (!TransLayer::init()) return false;
    observe<AreaModel>();
    addLayout(this, "UI_rank/UI_rank_shop");
    arena::initSideScreen(this, "Label_shangdiantitle");
    initGoods();
    // Draws what the model already holds, so the screen is filled in before the reply to
    // onEnter()'s request arrives.
    updateShow();
    return true;
}

void LayerArenaStore::initGoods() {
    // The layout's scroll view only marks where the table goes. Its size and position have to be
    // read before it is removed.
    Node* placeholder = find("ScrollView_gundong");
    table_ = TableView::create(this, placeholder->getContentSize());
    table_->setDelegate(this);
    table_->setPosition(placeholder->getPosition());
    find("IMG_gundongdi")->addChild(table_, 0, "TableView_Goods");
    placeholder->removeFromParent();

    firstGood_ = addCentered(find("Image_gudingdi"), UIArenaStoreItem::create(this));
    firstGood_->setAnchorPoint(anchor::kCenter);
}

void LayerArenaStore::onEnter() {
    TransLayer::onEnter();
    AreaController::getInstance()->sendGetArenaStore();
}

void LayerArenaStore::updateSelf(const ObserverEvent& event) {
    switch (event.typeAs<ARENA_OBS_TYPE>()) {
    case ARENA_OBS_TYPE::StoreLoaded: return updateShow();
    case ARENA_OBS_TYPE::Exchanged: toast("购买成功"); return updateBoughtItem();
    default: return;
    }
}

void LayerArenaStore::updateShow() {
    showScore();
    firstGood_->updateFromParam(AreaModel::getInstance()->getFirstGoods());
    table_->reloadData();
}

void LayerArenaStore::updateBoughtItem() {
    const tagAS_Item_Param* bought = AreaModel::getInstance()->getLastExchangeGoods();
    // The model's pointer starts out null and stays so until an exchange has been recorded.
    if (!bought) return;
    showScore();
    // A good out of view needs no redraw: tableCellAtIndex() reads the model again when its cell
    // comes back.
    if (UIArenaStoreItem* good = findGood(bought->id)) good->updateFromParam(*bought);
}

void LayerArenaStore::showScore() {
    styleText(this, "Label_huobi", arena::kFigure, std::to_string(MainModel::getInstance()->getPvpStore()));
}

// The framed good is not in the table, so it is checked first. After that only the live cells are
// searched, as the others have no widget to update.
UIArenaStoreItem* LayerArenaStore::findGood(int id) const {
    if (firstGood_->getItemId() == id) return firstGood_;
    for (const auto& [index, cell] : table_->getLiveCells())
        if (auto* good = cell->getChildByName<UIArenaStoreItem>(kGoodName); good->getItemId() == id) return good;
    return nullptr;
}

// The framed good is not counted here, so index 0 is the first good of getGoodsItems().
int LayerArenaStore::numberOfCellsInTableView(TableView*) {
    return static_cast<int>(AreaModel::getInstance()->getGoodsItems().size());
}

TableViewCell* LayerArenaStore::tableCellAtIndex(TableView* table, int index) {
    TableViewCell* cell =
        cellWithRow(table, kGoodName, UIArenaStoreItem::ITEM_SIZE, [this] { return UIArenaStoreItem::create(this); });
    // Filled on every call, because the cell may be a reused one that still shows another good.
    cell->getChildByName<UIArenaStoreItem>(kGoodName)->updateFromParam(
        AreaModel::getInstance()->getGoodsItems()[index]);
    return cell;
}

} // namespace orvane
