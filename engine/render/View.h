#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>

struct SDL_Window;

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
    // The window's size; when empty, the largest portrait window that fits the display.
    Size size = {};
    // When given, the frame keeps this shape inside a window of any other, as a phone's screen would.
    Size frameShape = {};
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

    // Between world space and the window's coordinates, which run from its top left.
    Vec2 windowToWorld(Vec2 point) const;
    Rect worldToWindow(const Rect& box) const;

    // Starts a frame; `Renderer::endFrame` draws it, and then it is shown or read back.
    Renderer& beginFrame();
    void present();
    Bitmap capture();
    Renderer& getRenderer();

    void setKeepScreenOn(bool keepOn);

private:
    struct Device;

    Size getWindowSize() const;
    Size getPixelSize() const;
    Affine worldTo(Size surface) const;

    std::unique_ptr<Device> device_;
    Size frameShape_;
    Size designSize_ = kDefaultSize;
    Rect visibleRect_{{}, kDefaultSize};
};

} // namespace engine
