#pragma once

#include "game/framework/ui/EditBoxEx.h"

namespace orvane {

// Puts an edit box, in the style that all login layers share, in the place of a layout's text field.
EditBoxEx* addLoginInput(Node* root, std::string_view fieldName, std::string_view placeholder);
// The same, hiding what is typed.
EditBoxEx* addPasswordInput(Node* root, std::string_view fieldName);

} // namespace orvane
