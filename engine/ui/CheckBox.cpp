/*
 * Keeps a mark sprite along with the box picture and uses its visibility as the selected state, so
 * there is no separate flag to hold in step.
 */
#include "engine/ui/CheckBox.h"

#include "engine/scene/Sprite.h"

namespace engine {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : mark_(addSprite()) {
    mark_->setTexture(mark);
    loadMainPicture(box);
    setSelected(false);
    setTouchEnabled(true);
}

void CheckBox::setSelected(bool selected) {
    mark_->setVisible(selected);
}

bool CheckBox::isSelected() const {
    return mark_->isVisible();
}

void CheckBox::onClicked() {
    setSelected(!isSelected());
    // Works on a copy, since the handler may replace toggleHandler_ while it runs. The mark has
    // already changed by then.
    if (const ToggleHandler handler = toggleHandler_) handler(this, isSelected());
}

void CheckBox::fitPictures() {
    fit(*getVirtualRenderer());
    fit(*mark_);
}

void CheckBox::copyProperties(const Node& source) {
    if (const auto* box = dynamic_cast<const CheckBox*>(&source)) {
        mark_->copyProperties(*box->mark_);
        toggleHandler_ = box->toggleHandler_;
    }
    PictureWidget::copyProperties(source);
}

} // namespace engine
