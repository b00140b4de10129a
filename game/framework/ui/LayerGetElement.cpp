/*
 * Flattens the received items into one list of icons and shows that list a page at a time on a
 * centred panel. A tap moves the start index on by a page, and a start at or past the end of the
 * list closes the pop-up, as the timer does. Closing is itself scheduled, so the node is never
 * removed inside the constructor or touch handler that asked for it. The elements must be listed
 * before the first page is shown.
 */
#include "game/framework/ui/LayerGetElement.h"

#include "game/battle/LayerFighter.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/SoundUtils.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr float kCloseDelaySeconds = 3;
constexpr float kPanelHeight = 280;
constexpr int kRowsPerPage = LayerGetElement::MAX_COUNT_PER_PAGE / LayerGetElement::MAX_COUNT_PER_ROW;
constexpr int kAmountFontSize = 22;
// More pages than anyone can tap through before the pop-up closes; keeps a huge stack from being split in full.
constexpr int kMaxSingleItems = 100 * LayerGetElement::MAX_COUNT_PER_PAGE;

// How many steps from the middle of `count` evenly spaced things the one at `index` lies.
float offsetFromMiddle(int index, int count) {
    // Five things lie at -2 to 2 and two at -0.5 and 0.5; the float divisor keeps the half step of
    // an even count.
    return index - (count - 1) / 2.f;
}

} // namespace

LayerGetElement::LayerGetElement(const tagElementInfo& info, bool split) {
    setName("LayerGetElement");
    // Without items the rest of the setup is skipped: panel_ stays null and no touch listener is
    // added, so no page can be asked for before the scheduled close runs.
    if (info.items.empty()) {
        close();
        return;
    }
    listElements(info, split);
    setOpacity(TransLayer::kDimOpacity);
    initUI(info.kind);
    scheduleOnce(
        "LayerGetElement-timer-close", [this] { close(); }, kCloseDelaySeconds);
}

void LayerGetElement::initUI(int kind) {
    setContentSize(visibleSize());
    celebrate(kind);
    panel_ = addCentered(this, Panel::create({visibleSize().width, kPanelHeight}));
    panel_->setAnchorPoint(anchor::kCenter);
    showItems(0);
    enableTouch();
}

void LayerGetElement::enableTouch() {
    // With 12 items the starts are 0, 10 and 20: the second page shows two icons, and the third
    // start has -8 left and closes.
    swallowTouches(this, [this] { showItems(pageStart_ += MAX_COUNT_PER_PAGE); });
}

void LayerGetElement::listElements(const tagElementInfo& info, bool split) {
    for (const auto& [templateId, amount] : info.items) {
        // Split, an amount of "3" becomes three elements of "1", and zero or less becomes none.
        // The cap holds for each stack, not for the whole list.
        const int copies = split ? std::clamp(StringFormat::toInt(amount), 0, kMaxSingleItems) : 1;
        elements_.insert(elements_.end(), copies, {templateId, split ? "1" : amount});
    }
}

void LayerGetElement::celebrate(int kind) {
    Armature* celebration = addCentered(this, createArmature("Ani_Xingzuojiesuan_luozi"));
    if (kind == tagElementInfo::Reward) celebration->play("Animation1", Armature::Once);
    if (kind == tagElementInfo::Spoils) celebration->play("Animation1_Copy1", Armature::Once);
}

void LayerGetElement::showItems(int start) {
    const int count = std::min<int>(MAX_COUNT_PER_PAGE, std::ssize(elements_) - start);
    if (count <= 0) return close();

    panel_->removeAllChildren();
    for (int index = 0; index < count; ++index) {
        const Element& element = elements_[start + index];
        UIToolItem* icon = UIToolItem::create(element.templateId);
        // The place comes from the index, so an item without an icon leaves a gap and the others
        // stay where they are.
        if (!icon) continue;
        icon->showOriName(true, colors::kWhite, true);
        icon->setNum(element.amount, kAmountFontSize, colors::kWhite);
        icon->setPosition(placeOf(index, count));
        panel_->addChild(icon);
    }
}

// Each row is centred, and so is the block of rows.
Vec2 LayerGetElement::placeOf(int index, int count) const {
    // For index 6 of 7: row 1 of 2, with 2 icons in it. The icon stands in column 1, so it lies
    // half a cell right of the panel's middle and, as y grows upwards, half a cell (70) below it.
    const int row = index / MAX_COUNT_PER_ROW;
    const int rows = (count - 1) / MAX_COUNT_PER_ROW + 1;
    const int iconsInRow = std::min(MAX_COUNT_PER_ROW, count - row * MAX_COUNT_PER_ROW);
    const Size cell{winSize().width / MAX_COUNT_PER_ROW, kPanelHeight / kRowsPerPage};
    return panel_->getContentSize().center() +
           cell.at({offsetFromMiddle(index % MAX_COUNT_PER_ROW, iconsInRow), -offsetFromMiddle(row, rows)});
}

void LayerGetElement::close() {
    scheduleOnce("LayerGetElement::close", [this] {
        // The parent is looked up when the callback runs and told before the removal, after which
        // there would be none to find. Another kind of parent, or none, is passed over.
        if (auto* fightLayer = dynamic_cast<LayerFighter*>(getParent())) fightLayer->onSettlementConfirmed();
        removeFromParent();
    });
}

void LayerGetElement::onEnter() {
    ColorLayer::onEnter();
    SoundUtils::playSoundEffect("pop_reward");
}

void LayerGetElement::onExit() {
    SoundUtils::playSoundEffect("get_item");
    ColorLayer::onExit();
}

} // namespace orvane
