/*
 * Gathers the node work that screens repeat, built so that a missing child costs only its own part
 * of the screen. The versions that take a name look the child up below the root and pass on null
 * when it is not there, and the work itself returns at once on null.
 */
#include "game/framework/ui/NodeHelpers.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/battle/views/SpineAnimation.h"
#include "game/framework/utils/ResourceUtils.h"

namespace orvane {
namespace {

template <class T>
T* findBelow(Node* root, std::string_view name) {
    return root ? root->find<T>(name) : nullptr;
}

} // namespace

Widget* loadLayout(std::string_view name) {
    Widget* root = LayoutLoader::getInstance()->load("Image/" + std::string(name) + ".ExportJson");
    return root ? root : Widget::create();
}

Widget* addLayout(Node* parent, std::string_view name, int z) {
    Widget* root = loadLayout(name);
    // Without a parent the loaded root is still returned, unattached, so a caller can use the
    // result unchecked.
    if (!parent) return root;
    if (dynamic_cast<Widget*>(parent)) parent->setContentSize(root->getContentSize());
    parent->addChild(root, z);
    return root;
}

void onTap(Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->setTouchHandler([action = std::move(action)](Widget*, TouchEventType type) {
        // The handler is called for other phases of a touch too; acting on the end alone gives one
        // action per tap.
        if (type == TouchEventType::Ended) action();
    });
}

Widget* onTap(Node* root, std::string_view name, std::function<void()> action) {
    auto* widget = findBelow<Widget>(root, name);
    onTap(widget, std::move(action));
    return widget;
}

void setText(Node* root, std::string_view name, std::string_view string) {
    if (auto* text = findBelow<Text>(root, name)) text->setString(string);
}

void setShown(Node* root, std::string_view name, bool shown) {
    if (auto* node = findBelow<Node>(root, name)) node->setVisible(shown);
}

void setUsable(Widget* button, bool usable) {
    if (!button) return;
    button->setBright(usable);
    button->setTouchEnabled(usable);
}

void swallowTouches(Node* node, std::function<void()> onTouchEnded) {
    if (!node) return;
    // Visibility is asked when a touch begins, not when the listener is added. A node that is
    // hidden, or lies under a hidden ancestor, declines the touch, which then goes on to what lies
    // behind.
    node->addTouchListener({
        .swallow = true,
        .began = [node](const Touch&) { return node->isVisibleInTree(); },
        .ended =
            [onTouchEnded = std::move(onTouchEnded)](const Touch&) {
                // The callback is optional, and calling an empty std::function would throw.
                if (onTouchEnded) onTouchEnded();
            },
    });
}

void removeNextFrame(Node* node) {
    if (node) node->scheduleOnce("removeNextFrame", [node] { node->removeFromParent(); });
}

Node* loopingEffect(const std::string& name) {
    // For "loading_s" the stem is the path of "S_AllEffect/loading_s" followed by "loading_s"
    // again, so the skeleton and the atlas must both bear the effect's name.
    const std::string stem = ResourceUtils::getUIPath("S_AllEffect/" + name) + name;
    SpineAnimation* effect = SpineAnimation::createWithBinaryFile(stem + ".skel", stem + ".atlas");
    effect->setAnimation("animation", true);
    return effect;
}

} // namespace orvane
