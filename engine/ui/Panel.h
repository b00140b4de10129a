#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A container, anchored at its bottom left, that may show a colour or a picture behind its children.
class Panel : public Widget {
public:
    static Panel* create(Size size = {});
    Panel();

    void setBackgroundColor(Color color, int opacity = kOpaque);
    // Stretched over the panel, but for borders as wide as `capInsets`.
    void setBackgroundImage(std::string_view path, const Insets& capInsets = {});

    void copyProperties(const Node& source) override;

protected:
    Widget* createBlank() const override { return create(); }
    void draw(Renderer& renderer, const DrawState& state) override;
    void onContentSizeChanged() override { fitBackground(); }

private:
    Sprite& background();
    void fitBackground();

    Tint fill_{colors::kBlack, 0};
    Sprite* background_ = nullptr;
};

} // namespace engine
