/*
 * Edits one line of UTF-8 text, held in text_ with a caret counted in characters. Keyboard input
 * arrives through the TextInputTarget callbacks between beginEditing and onFocusLost. Changes to
 * the text or caret end in moveCaretTo, whose redraw rebuilds the label, the caret and the
 * blinking from the current state. Text still being composed is kept apart in composition_ and
 * only drawn at the caret.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/render/Font.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

#include <limits>

namespace engine {
namespace {

constexpr std::string_view kMask = "•";
constexpr std::string_view kBlinkKey = "TextField::blink";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 2;
constexpr int kPlaceholderOpacity = 150;
constexpr char32_t kDelete = 0x7f;
constexpr char32_t kMalformed = 0xfffd;

Label* addLine(Node& parent) {
    Label* label = Label::create();
    label->setAnchorPoint(anchor::kLeft);
    parent.addChild(label);
    return label;
}

void collectFields(Node& node, std::vector<TextField*>& fields) {
    // A hidden node hides its whole subtree, so Tab skips the fields inside it.
    if (!node.isVisible()) return;
    if (auto* field = dynamic_cast<TextField*>(&node); field && field->isTouchEnabled()) fields.push_back(field);
    for (Node* child : node.getChildren())
        collectFields(*child, fields);
}

// In reading order within the same tree of widgets; the first follows the last.
TextField& fieldAfter(TextField& field) {
    // Climbs while the parent is a widget, so the search covers the outermost layout around the
    // field.
    Node* layout = &field;
    while (dynamic_cast<Widget*>(layout->getParent()))
        layout = layout->getParent();
    std::vector<TextField*> fields;
    collectFields(*layout, fields);
    // Higher top edges come first; the stable sort keeps fields of equal height in tree order.
    std::ranges::stable_sort(fields, std::greater(), [](const TextField* each) { return each->getWorldBox().maxY(); });
    const auto place = std::ranges::find(fields, &field);
    // A field that is itself hidden or not touchable is missing from the list and is its own
    // successor.
    if (place == fields.end()) return field;
    return place + 1 == fields.end() ? *fields.front() : *place[1];
}

} // namespace

// window_ has to stay declared before label_ and placeholder_ in the class: members are
// initialised in that order, and addLine needs the window.
TextField::TextField()
    : window_(Node::create()), label_(addLine(*window_)), placeholder_(addLine(*window_)),
      caret_(ColorLayer::create(colors::kWhite, kOpaque)), outsideSensor_(Node::create()) {
    window_->setClippingEnabled(true);
    window_->setCascadeColorEnabled(true);
    window_->setCascadeOpacityEnabled(true);
    window_->addChild(caret_);
    addProtectedChild(window_);
    placeholder_->setOpacity(kPlaceholderOpacity);

    // Returns false even when it ends the editing, so the touch is not claimed here.
    outsideSensor_->addTouchListener({.began = [this](const Touch& touch) {
        if (editing_ && !hitTest(touch.location)) endEditing();
        return false;
    }});
    addProtectedChild(outsideSensor_);
    setTouchEnabled(true);
    redraw();
}

// Drops any unfinished composition and puts the caret at the end.
void TextField::setText(std::string_view text) {
    text_ = text;
    composition_.clear();
    moveCaretTo(utf8::length(text_));
}

const std::string& TextField::getFontName() const {
    return label_->getFontName();
}

float TextField::getFontSize() const {
    return label_->getFontSize();
}

void TextField::setFontName(std::string_view path) {
    label_->setFontName(path);
    placeholder_->setFontName(path);
    redraw();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    placeholder_->setFontSize(size);
    redraw();
}

void TextField::setFontColor(Color color) {
    label_->setColor(color);
    caret_->setColor(color);
}

void TextField::setPlaceHolder(std::string_view text) {
    placeholder_->setString(text);
}

void TextField::setPlaceholderFontColor(Color color) {
    placeholder_->setColor(color);
}

void TextField::setPasswordEnabled(bool password) {
    password_ = password;
    redraw();
}

void TextField::onClicked() {
    if (editing_) return moveCaretNear(getTouch().location);
    beginEditing();
}

void TextField::beginEditing() {
    if (editing_) return;
    Director::getInstance()->getTextInput().focus(*this, getWorldBox());
    // Must precede moveCaretTo, whose redraw shows the caret and starts the blinking only while
    // editing.
    editing_ = true;
    // Above everything, so that it also hears the touches that other widgets swallow.
    outsideSensor_->setGlobalZOrder(std::numeric_limits<float>::max());
    moveCaretTo(utf8::length(text_));
    onEditingBegan();
}

// Only gives up the keyboard; the editing state is reset in onFocusLost.
void TextField::endEditing() {
    Director::getInstance()->getTextInput().blur(*this);
}

// Unfinished composition is discarded, not inserted. The flag is cleared before redraw, which then
// hides the caret, stops the blinking and slides the text back to its beginning.
void TextField::onFocusLost() {
    editing_ = false;
    composition_.clear();
    outsideSensor_->setGlobalZOrder(0);
    redraw();
    onEditingEnded();
}

void TextField::onExit() {
    endEditing();
    Widget::onExit();
}

// Control characters are refused, so a pasted line break or tab cannot enter the single line. A
// numeric field takes neither sign nor decimal point: "-1.5" becomes "15".
bool TextField::accepts(char32_t character) const {
    if (numeric_) return character >= '0' && character <= '9';
    return character >= ' ' && character != kDelete && character != kMalformed;
}

void TextField::onTextInput(std::string_view text) {
    // With a limit of 5 and "abc" in the field, typing "d", a line break and "ef" adds "de":
    // refused characters do not use up the limit. A text that setText made longer than the limit
    // stays, but takes no more input.
    const std::size_t limit = maxLength_ > 0 ? static_cast<std::size_t>(maxLength_) : std::string::npos;
    std::string accepted;
    for (std::size_t length = utf8::length(text_); !text.empty() && length < limit;) {
        // Taken before takeFirst, which moves text past this character.
        const std::string_view bytes = utf8::prefix(text, 1);
        if (!accepts(utf8::takeFirst(text))) continue;
        accepted += bytes;
        ++length;
    }
    composition_.clear();
    // The caret counts characters while insert needs bytes, so the size of the prefix converts one
    // to the other.
    text_.insert(utf8::prefix(text_, caretIndex_).size(), accepted);
    // Runs even when nothing was accepted, because the cleared composition must vanish from the
    // label.
    moveCaretTo(caretIndex_ + utf8::length(accepted));
    if (!accepted.empty()) onTextEdited();
}

void TextField::onTextComposition(std::string_view text) {
    composition_ = text;
    redraw();
}

void TextField::onEditKey(EditKey key) {
    // While it composes, the keys are the input method's.
    if (!composition_.empty()) return;
    switch (key) {
    case EditKey::Backspace: return caretIndex_ > 0 ? erase(caretIndex_ - 1) : void();
    case EditKey::Delete: return erase(caretIndex_);
    // The index is unsigned: 0 - 1 would wrap to a huge value, which moveCaretTo would clamp to
    // the end of the text.
    case EditKey::Left: return moveCaretTo(caretIndex_ > 0 ? caretIndex_ - 1 : 0);
    // Needs no check, as moveCaretTo clamps to the length.
    case EditKey::Right: return moveCaretTo(caretIndex_ + 1);
    case EditKey::Home: return moveCaretTo(0);
    case EditKey::End: return moveCaretTo(utf8::length(text_));
    // With no other field to go to, this is the field itself, and beginEditing returns at once.
    case EditKey::Tab: return fieldAfter(*this).beginEditing();
    case EditKey::Enter:
    case EditKey::Escape: return endEditing();
    }
}

// Takes a character index and removes all bytes of that character. In "aéb", index 1 starts at
// byte 1 and the next prefix is 3 bytes long, so 2 bytes go. At the end of the text there is
// nothing to remove, and onTextEdited is not called.
void TextField::erase(std::size_t index) {
    const std::size_t start = utf8::prefix(text_, index).size();
    if (start == text_.size()) return;
    text_.erase(start, utf8::prefix(text_, index + 1).size() - start);
    moveCaretTo(index);
    onTextEdited();
}

void TextField::moveCaretTo(std::size_t index) {
    caretIndex_ = std::min(index, utf8::length(text_));
    redraw();
}

void TextField::moveCaretNear(Vec2 world) {
    // In the label's own space, so the slide of a long text is already accounted for.
    const float x = label_->convertToNodeSpace(world).x;
    const auto distanceAt = [&](std::size_t index) { return std::abs(widthOf(utf8::prefix(text_, index)) - x); };
    std::size_t index = 0;
    // Prefix widths grow with the index, so the search stops once the next one is no nearer. With
    // widths 0, 10, 20 and 30 and x at 17, the distances 17, 7, 3, 13 give index 2. Past the last
    // character the distance stays equal, which ends the loop.
    while (distanceAt(index + 1) < distanceAt(index))
        ++index;
    moveCaretTo(index);
}

std::string TextField::shown(std::string_view text) const {
    if (!password_) return std::string(text);
    std::string masks;
    for (std::size_t count = utf8::length(text); count > 0; --count)
        masks += kMask;
    return masks;
}

// Measures the masks for a password, so the caret lines up with what is drawn.
float TextField::widthOf(std::string_view text) const {
    return Font::get(getFontName()).measure(shown(text), getFontSize());
}

void TextField::blink() {
    // A field that gets hidden while editing gives the keyboard back at the next blink.
    if (!isVisibleInTree()) return endEditing();
    caret_->setVisible(!caret_->isVisible());
}

void TextField::redraw() {
    const std::string_view before = utf8::prefix(text_, caretIndex_);
    const std::string upToCaret = std::string(before) + composition_;
    label_->setString(shown(upToCaret + text_.substr(before.size())));
    placeholder_->setVisible(label_->getString().empty());

    const Size size = getContentSize();
    const float caretX = widthOf(upToCaret);
    // In a field 200 wide with the caret at 250, the slide is 200 - 2 - 250 = -52, which puts the
    // caret at 198, just inside the right edge.
    const float slide = editing_ ? std::min(0.f, size.width - kCaretWidth - caretX) : 0;
    window_->setContentSize(size);
    label_->setPosition(slide, size.height / 2);
    placeholder_->setPosition(0, size.height / 2);
    caret_->setContentSize({kCaretWidth, getFontSize()});
    caret_->setPosition(caretX + slide, (size.height - getFontSize()) / 2);

    // The caret stays lit while the player types.
    caret_->setVisible(editing_);
    // Restarting the timer gives the caret a full half second of light after each change.
    unschedule(kBlinkKey);
    if (editing_)
        schedule(
            kBlinkKey, [this] { blink(); }, kBlinkSeconds);
}

void TextField::copyProperties(const Node& source) {
    Widget::copyProperties(source);
    const auto* field = dynamic_cast<const TextField*>(&source);
    if (!field) return;
    label_->copyProperties(*field->label_);
    placeholder_->copyProperties(*field->placeholder_);
    // Sets the caret's colour too, which copying the label does not reach.
    setFontColor(field->label_->getColor());
    maxLength_ = field->maxLength_;
    password_ = field->password_;
    numeric_ = field->numeric_;
    // Last, because it redraws with the font and password setting copied above.
    setText(field->text_);
}

} // namespace engine
