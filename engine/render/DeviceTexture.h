#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

#include <memory>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

using Device = std::shared_ptr<SDL_Renderer>;

// Pixels on the graphics device, sent there on first use. Owned by a texture, the glyph atlas or the renderer; it may
// outlive the device, which then takes the pixels with it.
class DeviceTexture {
public:
    explicit DeviceTexture(Bitmap bitmap);
    // A canvas to draw into.
    DeviceTexture(const Device& device, int width, int height);
    ~DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    Size getSize() const { return {width_, height_}; }
    bool isOpaque() const { return solid_ == PixelBox{0, 0, width_, height_}; }
    // The device that held the pixels is gone.
    bool isLost() const { return !levels_.empty() && device_.expired(); }
    // Outside this part the picture is clear, even when filtered.
    const Rect& getInk() const { return ink_; }
    // Inside this part it is opaque, even when filtered for drawing at that scale.
    Rect getSolid(float scale) const;

    // For a picture drawn at under half its size this is a reduced copy, which does not shimmer.
    SDL_Texture* handle(const Device& device, float scale = 1);
    void write(const Device& device, int x, int y, const Bitmap& patch);

    static std::size_t getTotalBytes();

private:
    SDL_Texture* addLevel(const Device& device, int access);
    void addReducedLevel(const Device& device);
    void account(std::size_t bytes);

    int width_;
    int height_;
    PixelBox solid_;
    Rect ink_;
    std::size_t bytes_ = 0;
    Bitmap unsent_;
    std::weak_ptr<SDL_Renderer> device_;
    // The full picture, then copies of half the size each.
    std::vector<SDL_Texture*> levels_;
};

} // namespace engine
