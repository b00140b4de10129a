#include "engine/ui/EditBox.h"

namespace engine {

void EditBox::onEditingBegan() {
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::onTextEdited() {
    // A copy, because the delegate may set another text.
    if (delegate_) delegate_->editBoxTextChanged(this, std::string(getText()));
}

void EditBox::onEditingEnded() {
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    if (delegate_) delegate_->editBoxReturn(this);
}

} // namespace engine
