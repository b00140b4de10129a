#pragma once

#include "engine/ui/TextField.h"

namespace engine {

class EditBox;

// Hears of the player's editing. It must outlive the box, as the screen that holds the box does.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    // These two follow each other however the editing ends, so no way out of the box skips a check.
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}

protected:
    ~EditBoxDelegate() = default;
};

// A text field that reports to a delegate.
class EditBox : public TextField {
public:
    static EditBox* create(Size size) { return make<EditBox>(size); }
    explicit EditBox(Size size = {}) { setContentSize(size); }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    // Hears the box's touch as it goes down (Began) and as it is lifted inside (Ended); the lift opens the keyboard.
    virtual void touchDownAction(Widget* /*sender*/, TouchEventType event) {
        if (event == TouchEventType::Ended) TextField::onClicked();
    }

protected:
    Widget* createBlank() const override { return create({}); }
    void onClicked() override { touchDownAction(this, TouchEventType::Ended); }
    void onTouchIntercepted(TouchEventType type, const Touch& /*touch*/) override {
        if (type == TouchEventType::Began) touchDownAction(this, type);
    }
    void onEditingBegan() override;
    void onTextEdited() override;
    void onEditingEnded() override;

private:
    EditBoxDelegate* delegate_ = nullptr;
};

} // namespace engine
