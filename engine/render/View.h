#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Renderer;
struct Bitmap;

enum class ResolutionPolicy {
    // The whole design area is seen, with bars where the frame's shape differs.
    ShowAll,
    // The frame is filled, and the design area is cropped where the shapes differ.
    NoBorder,
};

struct ViewOptions {
    std::string title = {};
    // The picture in the title bar and the task bar.
    std::string icon = {};
    // The window's size; when empty, the largest portrait window that fits the display.
    Size size = {};
    // When given, the frame keeps this shape inside a window of any other, as a phone's screen would.
    Size frameShape = {};
    // Shows wherever nothing is drawn, as in the bars.
    Color backdrop = colors::kBlack;
    // Draws without a display.
    bool offscreen = false;
};

// The window, and the mapping of design points onto its pixels. Owned by the director. The visible part of the design
// area is settled by `setDesignResolutionSize`; resizing the window afterwards only scales it.
class View : public Ref {
public:
    static constexpr Size kDefaultSize{720, 1280};

    // Null, with the reason logged, when no window can be opened.
    static View* create(std::string_view title) { return create(ViewOptions{.title = std::string(title)}); }
    static View* create(const ViewOptions& options) { return make<View>(options); }
    View();
    ~View() override;
    bool init(const ViewOptions& options);

    // In pixels.
    Size getFrameSize() const;
    void setDesignResolutionSize(Size size, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    Rect getVisibleRect() const { return visibleRect_; }

    // The window's coordinates run from its top left.
    Vec2 windowToWorld(Vec2 point) const;

    // Starts a frame; `Renderer::endFrame` draws it, and then it is shown or read back.
    Renderer& beginFrame();
    void present();
    Bitmap capture();
    Renderer& getRenderer();

    // Starts and stops text events; the input method puts its candidates next to `worldBox`.
    void openKeyboard(const Rect& worldBox);
    void closeKeyboard();

private:
    struct Window;

    Size getWindowSize() const;
    Size getPixelSize() const;
    Affine worldTo(Size surface) const;

    std::unique_ptr<Window> window_;
    Size frameShape_;
    Color backdrop_;
    Size designSize_ = kDefaultSize;
    Rect visibleRect_{{}, kDefaultSize};
};

} // namespace engine
