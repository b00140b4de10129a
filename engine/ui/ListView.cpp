/*
 * Keeps the items in an ordered list of their own and lines them up along the scroll direction.
 * Adding, removing or changing the margin merely requests a layout; layOut then sizes the inner
 * container first and places the items from that size.
 */
#include "engine/ui/ListView.h"

namespace engine {

void ListView::insertItem(Widget* item, int index) {
    if (!item) return;
    addChild(item);
    std::erase(items_, item);
    // The clamp comes after the erase, so an item already listed moves: pushing back the first of
    // three passes 3, which becomes 2.
    items_.insert(items_.begin() + std::clamp(index, 0, getItemCount()), item);
    requestLayout();
}

Widget* ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

void ListView::onChildRemoved(Node* child) {
    if (std::erase(items_, child) > 0) requestLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    requestLayout();
}

void ListView::refreshView() {
    requestLayout();
    layOutIfNeeded();
}

void ListView::layOut() {
    const auto lengthOf = [this](const Rect& box) { return isVertical() ? box.size.height : box.size.width; };
    // Starts one margin short, as each item adds one: three of 50 with a margin of 10 give 170.
    float total = -margin_;
    for (const Widget* item : items_)
        total += lengthOf(item->getBoundingBox()) + margin_;
    setInnerContainerSize(isVertical() ? Size{0, total} : Size{total, 0});

    const Size inner = getInnerContainerSize();
    float start = 0;
    for (Widget* item : items_) {
        const Rect box = item->getBoundingBox();
        const float middle = start + lengthOf(box) / 2;
        const Vec2 place = isVertical() ? Vec2{inner.width / 2, inner.height - middle} : Vec2{middle, inner.height / 2};
        // Moves by the distance between the two centres, so the item's anchor does not matter.
        item->setPosition(item->getPosition() + place - box.center());
        start += lengthOf(box) + margin_;
    }
}

void ListView::copyProperties(const Node& source) {
    ScrollView::copyProperties(source);
    if (const auto* list = dynamic_cast<const ListView*>(&source)) setItemsMargin(list->margin_);
}

} // namespace engine
