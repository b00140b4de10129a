/*
 * Opens the SDL window with its renderer and maps between world, window and pixel coordinates.
 * `init` must succeed before anything that touches the window is called, and the design resolution
 * set after it decides which part of the world is visible. A frame runs from `beginFrame` through
 * the renderer's own `endFrame` to `present`. Drawing uses the size in pixels, while pointer and
 * keyboard places use the window's units, which differ on high-density displays.
 */
#include "engine/render/View.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

namespace engine {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Size kSmallestWindow{180, 320};

// The factor by which `shape` just fits into `room`.
float fitFactor(Size shape, Size room) {
    // The tighter side decides: 180 by 320 in 900 by 800 gives the smaller of 5 and 2.5, so 2.5.
    return std::min(room.width / shape.width, room.height / shape.height);
}

Size sizeForDisplay(Size shape) {
    SDL_Rect usable;
    // Without a known display the shape itself serves as the size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return shape;
    return shape * fitFactor(shape, Size{usable.w, usable.h} * kShareOfDisplay);
}

bool startVideo(bool offscreen) {
    if (offscreen) {
        // The override priority beats a driver named in the environment. Hints for the driver must
        // be set before the video subsystem starts, which is when SDL picks one.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL would fall back to drawing where nobody can see it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    // SDL turns batching off by default when a render driver is named, as the line above does.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void setIcon(SDL_Window* window, const std::string& path) {
    // A missing icon is passed over, as the window works without it. SDL keeps its own copy, so
    // the surface can be freed here.
    const SdlHandle<SDL_Surface> icon(IMG_Load(Files::fullPath(path).c_str()));
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Call it straight after the SDL call that failed, before another one replaces the error text.
bool failToOpen() {
    logError("view", std::string("cannot open a window: ") + SDL_GetError());
    return false;
}

} // namespace

struct View::Window {
    // Declared before the renderer so that it is destroyed after it; the device draws into this
    // window.
    SdlHandle<SDL_Window> handle;
    Renderer renderer;

    SDL_Renderer* device() const { return renderer.getDevice().get(); }
};

View::View() = default;

View::~View() = default;

bool View::init(const ViewOptions& options) {
    frameShape_ = options.frameShape;
    backdrop_ = options.backdrop;
    if (!startVideo(options.offscreen)) return failToOpen();

    Size size = options.size;
    // Off screen the default size is used as it is, so that the result does not depend on a
    // display.
    if (size.isEmpty()) size = options.offscreen ? kDefaultSize : sizeForDisplay(kDefaultSize);
    SdlHandle<SDL_Window> handle(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!handle) return failToOpen();
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(handle.get(), static_cast<int>(kSmallestWindow.width),
                                 static_cast<int>(kSmallestWindow.height));

    // Off screen there is no display refresh to wait for.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    SdlHandle<SDL_Renderer> device(SDL_CreateRenderer(handle.get(), -1, flags));
    if (!device) return failToOpen();
    // Needs the handle, which is empty after the move on the next line.
    if (!options.icon.empty()) setIcon(handle.get(), options.icon);
    window_ = std::make_unique<Window>(std::move(handle), Renderer(std::move(device)));
    // SDL begins with text input switched on where there is no on-screen keyboard, so it is
    // switched off until asked for.
    closeKeyboard();
    return true;
}

Size View::getWindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_->handle.get(), &width, &height);
    return {width, height};
}

Size View::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(window_->device(), &width, &height);
    return {width, height};
}

Size View::getFrameSize() const {
    const Size pixels = getPixelSize();
    return frameShape_.isEmpty() ? pixels : frameShape_ * fitFactor(frameShape_, pixels);
}

void View::setDesignResolutionSize(Size size, ResolutionPolicy policy) {
    designSize_ = size;
    Size visible = size;
    if (policy == ResolutionPolicy::NoBorder) {
        // Shrinks the frame until it fits inside the design size, so the window is filled and the
        // design loses its edges. A design of 300 by 400 in a frame of 600 by 1000 gives a factor
        // of 0.4 and shows 240 by 400, starting at x 30. Without a fixed frame shape this follows
        // the window's present size and has to be set again after a resize.
        const Size covered = getFrameSize() * fitFactor(getFrameSize(), size);
        visible = {std::round(covered.width), std::round(covered.height)};
    }
    visibleRect_ = {size.center() - visible.center(), visible};
}

// Centres the visible area on a surface whose y runs down.
Affine View::worldTo(Size surface) const {
    const float scale = fitFactor(visibleRect_.size, surface);
    const Vec2 margin = surface.center() - visibleRect_.size.center() * scale;
    // Rounding the margin puts the visible area's top left on a whole pixel. With 240 by 400
    // visible from x 30 on a surface of 600 by 1000, the scale is 2.5, `tx` is -75 and `ty` is
    // 1000, so world point (30, 400) lands on (0, 0).
    return {.a = scale,
            .d = -scale,
            .tx = std::round(margin.x) - visibleRect_.minX() * scale,
            .ty = std::round(margin.y) + visibleRect_.maxY() * scale};
}

Vec2 View::windowToWorld(Vec2 point) const {
    // Uses the window's size and not the pixel size, because the point is given in window units.
    return worldTo(getWindowSize()).inverse().apply(point);
}

Renderer& View::beginFrame() {
    window_->renderer.beginFrame(worldTo(getPixelSize()), visibleRect_, backdrop_);
    return window_->renderer;
}

Renderer& View::getRenderer() {
    return window_->renderer;
}

void View::present() {
    // Shows what has been sent to the device, so the renderer's `endFrame` must come first.
    SDL_RenderPresent(window_->device());
}

Bitmap View::capture() {
    const Size size = getPixelSize();
    Bitmap picture(static_cast<int>(size.width), static_cast<int>(size.height));
    // Read this before `present`, after which SDL no longer guarantees the buffer's contents. The
    // format names bytes in the order r, g, b, a on every machine.
    SDL_RenderReadPixels(window_->device(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.pitch());
    return picture;
}

void View::openKeyboard(const Rect& worldBox) {
    const Rect box = worldTo(getWindowSize()).apply(worldBox);
    const SDL_Rect place{static_cast<int>(box.minX()), static_cast<int>(box.minY()), static_cast<int>(box.size.width),
                         static_cast<int>(box.size.height)};
    // Tells the input method where the text is, in window units, so that its list of candidates
    // can appear beside it.
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void View::closeKeyboard() {
    SDL_StopTextInput();
}

} // namespace engine
