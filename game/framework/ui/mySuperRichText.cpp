/*
 * Lays out a list of text and picture elements as rows of nodes. Edits only ask for a new layout,
 * and layOut then rebuilds each node from the elements. It fills rows_ from the left while
 * spaceLeft_ counts down the room in the last row: a text is cut into labels that fit, and a
 * picture goes whole to the next row. Positions are given at the end, when the height of each row
 * is known. rows_ serves one such pass and is empty between passes.
 */
#include "game/framework/ui/mySuperRichText.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"

#include <limits>

namespace orvane {
namespace {

float widthOf(const Node* node) {
    return node->getContentSize().width;
}

Text* createLabel(const myRichElementText& element, std::string_view text) {
    Text* label = Text::create(text, element.fontName, std::trunc(element.fontSize));
    colorText(label, element.color)->setOpacity(element.opacity);
    if (element.outline.width != 0) outlineText(label, element.outline.color, element.outline.width);
    return label;
}

// Cuts the label to what fits the room, but to no fewer than `atLeast` characters.
void cutToFit(Text& label, float room, std::size_t atLeast) {
    if (widthOf(&label) <= room) return;
    const std::string text = label.getString();
    // The share of the width is a good guess; as characters differ in width, it can be a little too much.
    const float share = std::max(room, 0.f) / widthOf(&label);
    // Counted in characters, not bytes. For 20 characters 200 wide and a room of 95 the share is
    // 0.475, so the first try keeps 9.
    std::size_t keep = std::max(static_cast<std::size_t>(utf8::length(text) * share), atLeast);
    // Takes off one character at a time. The count is compared before it is lowered, so the last
    // try has exactly `atLeast` characters and is kept even if it is too wide.
    do {
        label.setString(utf8::prefix(text, keep));
    } while (widthOf(&label) > room && keep-- > atLeast);
}

} // namespace

void mySuperRichText::initRenderer() {
    container_ = Widget::create();
    addProtectedChild(container_);
}

void mySuperRichText::insertElement(myRichElement* element, int index) {
    if (!element) return;
    // An index out of range goes to the nearer end: with three elements, -1 inserts at the front
    // and 9 appends.
    elements_.insert(elements_.begin() + std::clamp<int>(index, 0, elements_.size()), element);
    requestLayout();
}

void mySuperRichText::removeElement(int index) {
    if (index < 0 || index >= std::ssize(elements_)) return;
    elements_.erase(elements_.begin() + index);
    requestLayout();
}

void mySuperRichText::removeElement(myRichElement* element) {
    const auto found = std::ranges::find(elements_, element, &RefPtr<myRichElement>::get);
    // For an element that is not in the list the index equals the list's size, which the other
    // overload ignores. One that was inserted twice loses its first place only.
    removeElement(static_cast<int>(found - elements_.begin()));
}

void mySuperRichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    requestLayout();
}

void mySuperRichText::ignoreContentAdaptWithSize(bool ignore) {
    // Compared before the base stores the new value, or no change would ever be seen.
    if (ignore != isIgnoreContentAdaptWithSize()) requestLayout();
    Widget::ignoreContentAdaptWithSize(ignore);
}

void mySuperRichText::setContentSize(Size size) {
    // As above, the old size must still be there to compare with.
    if (size != getCustomSize()) requestLayout();
    Widget::setContentSize(size);
}

void mySuperRichText::drawContents(Renderer& renderer, const DrawState& state) {
    if (isEnabled()) Widget::drawContents(renderer, state);
}

void mySuperRichText::layOut() {
    container_->removeAllChildren();
    // Opens the first row, since the handlers expect rows_.back() to exist.
    addNewLine();
    for (const myRichElement* element : elements_) {
        if (const auto* text = dynamic_cast<const myRichElementText*>(element)) handleTextRenderer(*text);
        if (const auto* image = dynamic_cast<const myRichElementImage*>(element)) handleImageRenderer(*image);
    }
    formarRenderers();
    // The next pass would otherwise add its rows after these.
    rows_.clear();
}

void mySuperRichText::handleTextRenderer(const myRichElementText& element) {
    // Each turn makes a label of all that is left, cuts it to the room in the row and takes the
    // kept part off the front.
    for (std::string_view rest = element.text; !rest.empty();) {
        // A fresh row takes one character however narrow it is, or the text would never end.
        Text* label = createLabel(element, rest);
        // A row already begun may take nothing. The empty label is then dropped, `rest` stays
        // whole, and the next turn tries again on a fresh row.
        cutToFit(*label, spaceLeft_, rows_.back().empty() ? 1 : 0);
        if (!label->getString().empty()) pushToContainer(label);

        // The size is in bytes, as remove_prefix needs; the cut fell between characters, so the
        // rest begins with a whole one.
        rest.remove_prefix(label->getString().size());
        if (!rest.empty()) addNewLine();
    }
}

void mySuperRichText::handleImageRenderer(const myRichElementImage& element) {
    Sprite* picture = Sprite::create(element.filePath);
    if (!picture->getTexture()) return;
    if (!wraps()) {
        picture->setColor(element.color);
        picture->setOpacity(element.opacity);
    }
    handleCustomRenderer(picture);
}

// Places a node that cannot be cut.
void mySuperRichText::handleCustomRenderer(Node* node) {
    // A node wider than a whole row is still placed. It leaves spaceLeft_ below zero, so whatever
    // follows goes to another row.
    if (widthOf(node) > spaceLeft_) addNewLine();
    pushToContainer(node);
}

void mySuperRichText::addNewLine() {
    // Without wrapping the room is endless, so nothing is cut and everything stays in one row.
    spaceLeft_ = wraps() ? getCustomSize().width : std::numeric_limits<float>::infinity();
    rows_.emplace_back();
}

void mySuperRichText::pushToContainer(Node* node) {
    spaceLeft_ -= widthOf(node);
    rows_.back().push_back(node);
    // formarRenderers places nodes by their lower left corner.
    node->setAnchorPoint(anchor::kBottomLeft);
    container_->addChild(node);
}

// Places the rows downwards from the container's origin, which then goes to the widget's upper left corner.
void mySuperRichText::formarRenderers() {
    rowsSize_ = {};
    for (const Row& row : rows_) {
        float height = 0;
        for (const Node* node : row)
            height = std::max(height, node->getContentSize().height);
        // With wrapping, a spacing of 5 and rows 30 and 20 high, the rows' lower edges lie at -35
        // and -60: the spacing stands above each row, the first included. The nodes of a row share
        // its lower edge, so smaller ones sit at the bottom.
        rowsSize_.height += height + (wraps() ? verticalSpace_ : 0);

        float x = 0;
        for (Node* node : row) {
            node->setPosition(x, -rowsSize_.height);
            x += widthOf(node);
        }
        rowsSize_.width = std::max(rowsSize_.width, x);
    }
    // Must come before the container is placed, as the corner is taken from the content size.
    refreshSize();
    container_->setPosition(getContentSize().at(anchor::kTopLeft));
}

} // namespace orvane
