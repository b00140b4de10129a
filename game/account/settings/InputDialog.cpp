/*
 * Loads a dialog's layout, swaps its text field for an EditBoxEx, and wires the buttons: close
 * removes the dialog, confirm hands the current text to the subclass's onConfirm().
 */
#include "game/account/settings/InputDialog.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/EditBoxEx.h"

namespace orvane {

EditBoxEx* InputDialog::initUI(std::string_view layout) {
    Widget* root = addLayout(this, layout);
    auto* box = EditBoxEx::replace(root->find<TextField>("TextField_Input"));
    onTap(root, "BTN_Close", [this] { removeFromParent(); });
    onTap(root, "BTN_Confirm", [this, box] { onConfirm(box->getText()); });
    return box;
}

} // namespace orvane
