/*
 * Lets an edit box take over a layout field, which stays in its parent, unnamed, disabled and
 * hidden.
 */
#include "game/framework/ui/EditBoxEx.h"

namespace orvane {

EditBoxEx* EditBoxEx::replace(TextField* field) {
    EditBoxEx* box = create(field);
    if (field) field->getParent()->addChild(box, field->getLocalZOrder());
    return box;
}

EditBoxEx::EditBoxEx(TextField* field) {
    if (field) initWithTextField(*field);
}

void EditBoxEx::initWithTextField(TextField& field) {
    // Copy first: the lines below clear the name, so a copy made after them would lose what
    // lookups by name need.
    copyProperties(field);
    field.setName({});
    field.setEnabled(false);
    field.setVisible(false);
}

void EditBoxEx::addTouchDownActionEventListenerEx(TouchHandler callback) {
    if (callback) onTouchDown_ = std::move(callback);
}

void EditBoxEx::touchDownAction(Widget* sender, TouchEventType event) {
    EditBox::touchDownAction(sender, event);
    if (onTouchDown_) onTouchDown_(sender, event);
}

} // namespace orvane
