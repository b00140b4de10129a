/*
 * Draws one good of the arena store and opens its exchange dialog. updateFromParam keeps a copy of
 * the good and then redraws the row from it, so the copy must be set before the show methods run.
 * The button's handler reads the same copy when it is tapped, whichever good the row shows by
 * then.
 */
#include "game/events/arena/UIArenaStoreItem.h"

#include "game/equipment/EquipModel.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/arena/ArenaWidgets.h"
#include "game/events/arena/LayerExchange.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"

namespace orvane {
namespace {

constexpr Color kTooFewFragments{114, 117, 120};
constexpr Color kLockedButton{166, 166, 166};

Color nameColor(int quality) {
    switch (quality) {
    case 2: return {0, 151, 85};
    case 3: return {12, 117, 191};
    case 4: return {167, 25, 165};
    case 5: return {255, 128, 4};
    default: return colors::kBlack;
    }
}

} // namespace

bool UIArenaStoreItem::init(Node* store) {
    store_ = store;
    addLayout(this, "UI_rank/UI_rank_shopUnit");
    onTap(this, "Button_duihuan", [this] { openExchange(); });
    return true;
}

void UIArenaStoreItem::updateFromParam(const tagAS_Item_Param& good) {
    good_ = good;
    arena::showItem(find("Panel_daoju"), good.item, good.numble);
    styleText(this, "Label_jiage", arena::kFigure, std::to_string(good.value));
    showName();
    showFragments();
    showAvailability();
}

void UIArenaStoreItem::showName() {
    auto* label = find<Text>("Label_daojushuoming");
    const RowData* tool = DataManager::getInstance()->searchToolById(good_.item);
    // An item missing from the tool table leaves the label empty, and the label's colour stays as
    // it was.
    label->setString(tool ? tool->getStringData("itemName") : "");
    if (tool) colorText(label, nameColor(tool->getIntData("itemQua")));
}

// The goods that ask for a rank are fragments.
void UIArenaStoreItem::showFragments() {
    auto* label = find<Text>("Label_daojushuliang");
    label->setVisible(good_.needsRank());
    if (!good_.needsRank()) return;
    const int owned = EquipModel::getInstance()->getEquipFragNum(good_.item);
    const std::int64_t needed = EquipModel::getFragComNeedNum(good_.item);
    // With 3 owned and 10 needed the label reads (3/10) in grey; from 10 owned on it is black.
    label->setString("(" + std::to_string(owned) + "/" + std::to_string(needed) + ")");
    colorText(label, owned < needed ? kTooFewFragments : colors::kBlack);
}

void UIArenaStoreItem::showAvailability() {
    // A larger ranking is a worse place: with noCondt 100, place 100 is open and place 101 is
    // locked.
    const bool locked = good_.needsRank() && AreaModel::getInstance()->getMyAreaInfo().ranking > good_.noCondt;
    setText(this, "Label_duihuancishu",
            locked ? "排名进入:" + std::to_string(good_.noCondt) : arena::exchangesLeftText(good_.cangetnum));
    auto* button = find<Button>("Button_duihuan");
    setUsable(button, !locked);
    button->setColor(locked ? kLockedButton : colors::kWhite);
}

void UIArenaStoreItem::openExchange() {
    // The button stays usable when no exchange is left, since showAvailability sets it by the rank
    // alone, so the count is checked here.
    if (good_.cangetnum < 1) return toast("兑换次数已用完");
    if (store_) store_->addChild(LayerExchange::create(good_), 0, "LayerExchange");
}

} // namespace orvane
