/*
 * Places the heroes in rows and lets the player rearrange them by dragging. rows_ holds the order
 * from left to right, and the places on screen follow from it: after a change, fixPosition lays
 * out the rows and hands the formation to FightModel. A touch runs through drag, which moves the
 * view and highlights a swap partner, to drop, where judgeEndPosition edits rows_ and fixPosition
 * slides the views to their slots.
 */
#include "game/battle/views/FormationPanel.h"

#include "game/battle/FightModel.h"
#include "game/battle/views/BubbleCycle.h"
#include "game/battle/views/UICrystal.h"
#include "game/battle/views/UIOrvane.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr Vec2 kCrystalPosition{290, -130};
constexpr float kCrystalScale = 0.73f;
constexpr int kCrystalZ = 3;
constexpr int kCrystalSkin = 0;

struct RowShape {
    float y;     // of the feet
    float top;   // a hero dropped from `y` up to here lands in this row
    float width; // of a full row
    int gaps;    // the shares into which a full row's spare width is split
};
// The rows meet without gaps and the top is excluded: y 139 is in row 1, y 140 in row 2.
constexpr std::array<RowShape, FightModel::kRowCount> kRows{{{0, 140, 580, 4}, {140, 250, 580, 5}, {250, 400, 400, 2}}};
constexpr int kNoRow = -1;

constexpr float kMoveSeconds = 0.2f;
constexpr float kDragThreshold = 2;
constexpr int kDraggedZ = 9;
constexpr Rect kDragArea{0, -100, FormationPanel::kSize.width + 100, FormationPanel::kSize.height + 200};
// How far over its box a hero can be grabbed, and hit by a dropped hero.
constexpr float kGrabHeadroom = 30;
constexpr float kSwapHeadroom = 100;

constexpr int zOfRow(int row) {
    // Row 1 covers the rows behind it: it gets 3 and row 3 gets 1, all below a dragged hero's 9.
    return FightModel::kRowCount + 1 - row;
}

// Rows count from 1 and kRows from 0, hence the + 1. Below 0 and from 400 up there is no row.
int rowAt(float y) {
    const auto row = std::ranges::find_if(kRows, [y](const RowShape& shape) { return y >= shape.y && y < shape.top; });
    return row == kRows.end() ? kNoRow : static_cast<int>(row - kRows.begin()) + 1;
}

Rect boxWithHeadroom(const Node& view, float headroom) {
    Rect box = view.getBoundingBox();
    box.size.height += headroom;
    return box;
}

} // namespace

bool FormationPanel::init() {
    setName("FormationPanel");
    setContentSize(kSize);
    crystal_ = UICrystal::create();
    crystal_->setPosition(kCrystalPosition);
    crystal_->setScale(kCrystalScale);
    addChild(crystal_, kCrystalZ);

    for (const auto& [row, skins] : FightModel::getInstance()->getFormation()) {
        // Enters the row even if no hero ends up in it, as the drop code reads rows_ with at,
        // which throws for a missing key.
        rows_.try_emplace(row);
        for (const int skin : skins)
            createHero(skin, row);
    }
    fixPosition();
    addProtectedChild(BubbleCycle::create(this));
    return true;
}

void FormationPanel::addHero(int skinType, int row) {
    createHero(skinType, row);
    fixPosition();
}

void FormationPanel::createHero(int skinType, int row) {
    const RoleAppend* skin = RoleModel::getInstance()->getRoleAppendByType(skinType);
    if (!skin) return;
    UIOrvane* view = UIOrvane::create(skinType, skin->getResId());
    addChild(view);
    enableDrag(view);
    rows_[row].push_back(view);
}

UIFighter* FormationPanel::getUIOrvaneByType(int skinType) const {
    if (skinType == kCrystalSkin) return crystal_;
    for (const auto& [row, views] : rows_) {
        if (const auto view = std::ranges::find(views, skinType, &UIOrvane::getType); view != views.end()) return *view;
    }
    return nullptr;
}

std::vector<UIOrvane*> FormationPanel::getHeroes() const {
    std::vector<UIOrvane*> heroes;
    for (const auto& [row, views] : rows_)
        heroes.insert(heroes.end(), views.begin(), views.end());
    return heroes;
}

int FormationPanel::checkRow(const UIOrvane* view) const {
    for (const auto& [row, views] : rows_) {
        if (std::ranges::find(views, view) != views.end()) return row;
    }
    return kNoRow;
}

void FormationPanel::fixPosition() {
    FightModel::Formation formation;
    for (const auto& [row, views] : rows_) {
        fixPosition(row, views);
        // formation[row] makes an entry for an empty row too, so the row is kept in the stored
        // formation.
        std::ranges::transform(views, std::back_inserter(formation[row]), &UIOrvane::getType);
    }
    FightModel::getInstance()->updateFormation(formation);
}

// The heroes stand centred, as far apart as they would if the free places were taken by heroes of the usual width.
void FormationPanel::fixPosition(int row, const Row& views) {
    const RowShape& shape = kRows.at(row - 1);
    const auto count = static_cast<float>(views.size());
    float used = 0;
    for (const UIOrvane* view : views)
        used += view->getContentSize().width;
    const float vacant = (static_cast<float>(FightModel::rowCapacity(row)) - count) * UIOrvane::kUsualWidth;
    // In a full row vacant is 0: heroes 480 wide in all leave (580 - 480) / 4 = 25 between
    // neighbours in row 1.
    const float gap = (shape.width - used - vacant) / static_cast<float>(shape.gaps);

    // Two heroes 100 wide with a gap of 20 start at (580 - 200 - 20) / 2 = 180, which puts their
    // centres at 230 and 350, evenly around 290.
    float left = (kSize.width - used - gap * (count - 1)) / 2;
    for (UIOrvane* view : views) {
        const float width = view->getContentSize().width;
        moveToSlot(view, {left + width / 2, shape.y});
        view->setLocalZOrder(zOfRow(row));
        left += width + gap;
    }
}

void FormationPanel::moveToSlot(UIOrvane* view, Vec2 slot) {
    // True on the first placement only: a new hero appears in its slot, a known one slides there.
    const bool isNew = slots_.insert_or_assign(view, slot).second;
    // Moves that overlap would add up and miss the slot.
    view->stopAllActions();
    if (isNew)
        view->setPosition(slot);
    else
        view->runAction(act::moveTo(kMoveSeconds, slot));
}

void FormationPanel::enableDrag(UIOrvane* view) {
    const auto grabs = [this, view](const Touch& touch) {
        return boxWithHeadroom(*view, kGrabHeadroom).contains(convertToNodeSpace(touch.location));
    };
    // Serves a cancelled touch too, since otherwise dragging_ and the highlight would stay set.
    const auto release = [this, view](const Touch&) { drop(view); };
    view->addTouchListener({.swallow = true,
                            .began = grabs,
                            .moved = [this, view](const Touch& touch) { drag(view, touch.delta()); },
                            .ended = release,
                            .cancelled = release});
}

void FormationPanel::drag(UIOrvane* view, Vec2 delta) {
    if (!dragging_) {
        // Until one event moves more than 2 on either axis, the touch counts as a tap and the hero
        // stays put.
        if (std::max(std::abs(delta.x), std::abs(delta.y)) <= kDragThreshold) return;
        dragging_ = true;
        view->stopAllActions();
        view->setLocalZOrder(kDraggedZ);
    }
    if (kDragArea.contains(view->getPosition())) {
        view->setPosition(view->getPosition() + delta);
        showHited(findSwapPartner(view));
    }
    BubbleCycle::buddleJudgeFunc(view);
}

void FormationPanel::showHited(UIOrvane* target) {
    if (highlighted_) highlighted_->showHighlight(false);
    highlighted_ = target;
    if (highlighted_) highlighted_->showHighlight(true);
}

void FormationPanel::drop(UIOrvane* view) {
    // A tap never set dragging_, so it moves no one and stores nothing.
    if (!std::exchange(dragging_, false)) return;
    showHited(nullptr);
    judgeEndPosition(view);
    fixPosition();
}

// A drop that neither swaps nor finds room in another row changes no row, which sends the hero home.
void FormationPanel::judgeEndPosition(UIOrvane* view) {
    const int to = rowAt(view->getPositionY());
    if (to == kNoRow) return;
    Row& home = rows_.at(checkRow(view));
    Row& target = rows_.at(to);
    if (UIOrvane* partner = findSwapPartner(view)) {
        // Works within one row too, where home and target are the same list.
        std::iter_swap(std::ranges::find(home, view), std::ranges::find(target, partner));
    } else if (&target != &home && target.size() < FightModel::rowCapacity(to)) {
        std::erase(home, view);
        target.push_back(view);
        // Sorting by where the views stand now puts the hero between the neighbours it was dropped
        // between, so it has to happen before fixPosition moves them.
        std::ranges::stable_sort(target, {}, &Node::getPositionX);
    }
}

UIOrvane* FormationPanel::findSwapPartner(const UIOrvane* view) const {
    const int row = rowAt(view->getPositionY());
    if (row == kNoRow) return nullptr;
    for (UIOrvane* other : rows_.at(row)) {
        // The dragged view's position is tested, not its box, and the first match in row order
        // wins. Both drag and judgeEndPosition ask here, which keeps the highlight and the swap in
        // step.
        if (other != view && boxWithHeadroom(*other, kSwapHeadroom).contains(view->getPosition())) return other;
    }
    return nullptr;
}

} // namespace orvane
