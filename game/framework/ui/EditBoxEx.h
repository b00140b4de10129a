#pragma once

#include "engine/ui/EditBox.h"
#include "game/framework/Engine.h"

namespace orvane {

// An edit box that stands in for a layout's text field: it takes the field's name, place, look and limits, and hides
// the field. The caller adds it, as a rule to the field's parent.
class EditBoxEx : public EditBox {
public:
    static EditBoxEx* create(TextField* field) { return make<EditBoxEx>(field); }
    // Creates the box and adds it to the field's parent.
    static EditBoxEx* replace(TextField* field);
    explicit EditBoxEx(TextField* field);

    // Hears of each touch going down on the box and each lifted inside it, after the box's own handling (a lift opens
    // the keyboard). An empty callback keeps the earlier one.
    void addTouchDownActionEventListenerEx(TouchHandler callback);
    void touchDownAction(Widget* sender, TouchEventType event) override;

private:
    void initWithTextField(TextField& field);

    TouchHandler onTouchDown_;
};

} // namespace orvane
