/*
 * Fills a loaded layout with an item's icon, name and count, and with the first few ways to get
 * it. The item's row is looked up once and handed to both halves. Without a row the name is blank,
 * while the icon and the count still show, as they come from the id and the amount given at
 * creation.
 */
#include "game/framework/ui/LayerLackTool.h"

#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/player/items/UIToolItem.h"

#include <ranges>

namespace orvane {
namespace {

constexpr int kMaxWays = 3;
constexpr float kWayGap = 20;

constexpr TextStyle kCaption{font::Body, 26, colors::kWhite, Outline{}};
constexpr TextStyle kAmount{font::Number, 26, colors::kWhite, Outline{}};
constexpr TextStyle kWaysHeading{font::Body, 32, {244, 124, 44}, Outline{colors::kWhite, 4}};
constexpr TextStyle kWayTitle{font::Body, 32, colors::kWhite, Outline{{234, 88, 54}, 4}};
constexpr TextStyle kWayDescription{font::Body, 26, {255, 248, 52}};

// A way is "title;description".
Widget* getItemFunc(const std::string& way) {
    std::vector<std::string> parts = StringFormat::textList(way, ';');
    // Makes both parts exist whatever the table holds: a way without a description gets an empty
    // one, and "a;b;c" keeps a and b.
    parts.resize(2);
    Widget* entry = loadLayout("UI_Gain/UI_GainWay");
    styleText(entry, "Label_GainWay", kWayTitle, parts[0]);
    styleText(entry, "Label_Content", kWayDescription, parts[1]);
    return entry;
}

} // namespace

bool LayerLackTool::init() {
    setName("LayerLackTool");
    initUI();
    return TransLayer::init();
}

void LayerLackTool::initUI() {
    addLayout(this, "UI_Gain/UI_Gain");
    // The button goes together with the layer, so the removal waits until its handler has
    // returned.
    onTap(this, "BTN_Close", [this] { removeNextFrame(this); });

    const RowData* item = DataManager::getInstance()->searchToolById(itemId_);
    showItem(item);
    showWays(item ? item->getStringData("jumpText") : "");
}

void LayerLackTool::showItem(const RowData* item) {
    addCentered(find("Panel_imgItem"), UIToolItem::create(itemId_));
    styleText(this, "Label_ItemName", kCaption, item ? item->getStringData("itemName") : "");
    styleText(this, "Label_Have", kCaption);
    styleText(this, "Label_ItemNumber", kAmount, std::to_string(amount_));
}

void LayerLackTool::showWays(const std::string& jumpText) {
    styleText(this, "Label_Tips", kWaysHeading);
    auto* list = find<ListView>("ListView_GainWay");
    // A jump text of -1 stands for no ways: the heading is styled, but the list stays as the
    // layout has it.
    if (!list || StringFormat::toInt(jumpText) == -1) return;

    list->setItemsMargin(kWayGap);
    const std::vector<std::string> ways = StringFormat::textList(jumpText);
    // Of five ways the first three are listed in the table's order; a shorter list is taken whole.
    for (const std::string& way : ways | std::views::take(kMaxWays))
        list->pushBackItem(getItemFunc(way));
}

} // namespace orvane
