#pragma once

#include "engine/ui/Button.h"
#include "game/framework/Engine.h"

#include <vector>

namespace orvane {

// A button whose labels and icons swell with it under the finger. It takes the place of a layout's button: its
// properties, its handler, its children and its place in the parent.
class CustomButton : public Button {
public:
    static constexpr float kDefaultZoom = 0.1f;

    static CustomButton* create(Button* editorButton, float zoom = kDefaultZoom) {
        return make<CustomButton>(editorButton, zoom);
    }
    CustomButton(Button* editorButton, float zoom);

protected:
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    struct ZoomedChild {
        RefPtr<Node> node;
        Vec2 restScale;
    };

    void restoreChildren();

    float zoom_;
    std::vector<ZoomedChild> zoomed_; // empty unless pressed
};

} // namespace orvane
