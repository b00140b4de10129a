#pragma once

#include "game/framework/Engine.h"

#include <functional>
#include <string>
#include <string_view>

// What most screens do to their nodes. A null node is ignored throughout: `find` has already reported the miss.
namespace orvane {

// Loads "Image/<name>.ExportJson", as in loadLayout("UI_main/UI_main"). A layout that cannot be loaded is reported and
// stands as an empty widget, so the result is never null.
Widget* loadLayout(std::string_view name);
// Loads the layout and adds it to a screen. A parent that is a widget, such as a list cell, takes the layout's size.
Widget* addLayout(Node* parent, std::string_view name, int z = 0);

// Makes the widget touchable and has it act when a touch ends on it, in place of its previous handler.
void onTap(Widget* widget, std::function<void()> action);
// The same for the widget of that name below `root`; gives that widget.
Widget* onTap(Node* root, std::string_view name, std::function<void()> action);

// Sets the string of the text of that name below `root`, and shows or hides any node there.
void setText(Node* root, std::string_view name, std::string_view string);
void setShown(Node* root, std::string_view name, bool shown);
// A button that is not usable shows its disabled picture and takes no touches.
void setUsable(Widget* button, bool usable);

// Keeps every touch from what lies behind the node while it is visible, and reports those that end.
void swallowTouches(Node* node, std::function<void()> onTouchEnded = {});
// The way for a dialog to close: never inside the touch handler that asked for it.
void removeNextFrame(Node* node);

// Adds the child at the middle of the parent's content box, and gives it back.
template <class T>
T* addCentered(Node* parent, T* child, int z = 0) {
    if (!parent || !child) return child;
    child->setPosition(parent->getContentSize().center());
    parent->addChild(child, z);
    return child;
}

// The skeleton of that name in "Image/S_AllEffect", looping its "animation".
Node* loopingEffect(const std::string& name);

} // namespace orvane
