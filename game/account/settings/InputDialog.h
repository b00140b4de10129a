#pragma once

#include "game/framework/ui/TransLayer.h"

#include <string>

namespace orvane {

class EditBoxEx;

// A dialog of the settings panel that asks for one line of text. It stays open after its confirm button.
class InputDialog : public TransLayer {
protected:
    // Gives the edit box.
    EditBoxEx* initUI(std::string_view layout);
    virtual void onConfirm(const std::string& text) = 0;
};

} // namespace orvane
