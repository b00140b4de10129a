/*
 * Holds a picture in ordinary memory until handle() is first called, then as a list of device
 * textures, each drawn from the one before it at half the size. A reduced copy is made when a
 * scale first asks for it, and is then kept. Bytes are counted when a picture or copy is made, and
 * the destructor takes them off the shared total again.
 */
#include "engine/render/DeviceTexture.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr std::size_t kMostReductions = 3;
// How far the smallest copy can spread a pixel.
constexpr int kInkMargin = 1 << kMostReductions;

std::size_t totalBytes = 0;

int reduced(int length, std::size_t level) {
    return std::max(1, length >> level);
}

// A scale of 0.3 becomes 0.6 after one halving, so level 1 is drawn at 0.6 of its size; exactly
// 0.5 still uses the full picture. The cap also ends the loop for a scale of 0.
std::size_t levelFor(float scale) {
    std::size_t level = 0;
    for (; scale < 0.5f && level < kMostReductions; scale *= 2)
        ++level;
    return level;
}

} // namespace

DeviceTexture::DeviceTexture(Bitmap bitmap) : width_(bitmap.width), height_(bitmap.height), solid_(bitmap.findSolid()) {
    const PixelBox ink = bitmap.findInk();
    ink_ = {ink.x - kInkMargin, ink.y - kInkMargin, ink.width + 2 * kInkMargin, ink.height + 2 * kInkMargin};
    account(bitmap.pixels.size() * sizeof(Pixel));
    unsent_ = std::move(bitmap);
}

DeviceTexture::DeviceTexture(const Device& device, int width, int height)
    : width_(width), height_(height), ink_(0, 0, width, height) {
    account(static_cast<std::size_t>(width * height) * sizeof(Pixel));
    addLevel(device, SDL_TEXTUREACCESS_TARGET);
}

DeviceTexture::~DeviceTexture() {
    totalBytes -= bytes_;
    // SDL destroys a renderer's textures along with it, so these pointers would then be stale.
    if (device_.expired()) return;
    for (SDL_Texture* level : levels_)
        SDL_DestroyTexture(level);
}

Rect DeviceTexture::getSolid(float scale) const {
    // Filtering mixes in the neighbours, of which there are none beyond the picture's edge.
    const int margin = levelFor(scale) == 0 ? 1 : 2 * kInkMargin;
    // With the solid part from 0 to 60 in a picture 100 wide, scale 1 gives 0 to 59 and scale 0.3
    // gives 0 to 44.
    const auto marginUnless = [margin](bool atEdge) { return atEdge ? 0 : margin; };
    return PixelBox::between(solid_.x + marginUnless(solid_.x == 0), solid_.y + marginUnless(solid_.y == 0),
                             solid_.right() - marginUnless(solid_.right() == width_),
                             solid_.bottom() - marginUnless(solid_.bottom() == height_))
        .toRect();
}

SDL_Texture* DeviceTexture::handle(const Device& device, float scale) {
    if (levels_.empty()) {
        SDL_UpdateTexture(addLevel(device, SDL_TEXTUREACCESS_STATIC), nullptr, unsent_.pixels.data(), unsent_.pitch());
        unsent_ = {};
    }
    // The bitmap was given up after the upload, so a lost picture cannot be sent again from here.
    if (isLost()) return nullptr;

    const std::size_t level = levelFor(scale);
    while (levels_.size() <= level)
        addReducedLevel(device);
    return levels_[level];
}

// Going through handle() sends a waiting picture whole before the patch lands on it.
void DeviceTexture::write(const Device& device, int x, int y, const Bitmap& patch) {
    const SDL_Rect place{x, y, patch.width, patch.height};
    SDL_UpdateTexture(handle(device), &place, patch.pixels.data(), patch.pitch());
}

std::size_t DeviceTexture::getTotalBytes() {
    return totalBytes;
}

SDL_Texture* DeviceTexture::addLevel(const Device& device, int access) {
    const std::size_t level = levels_.size();
    SDL_Texture* texture = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_RGBA32, access, reduced(width_, level),
                                             reduced(height_, level));
    if (!texture) logError("texture", SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    device_ = device;
    return levels_.emplace_back(texture);
}

void DeviceTexture::addReducedLevel(const Device& device) {
    const std::size_t level = levels_.size();
    account(static_cast<std::size_t>(reduced(width_, level) * reduced(height_, level)) * sizeof(Pixel));
    // At exactly half the size, linear filtering averages each four pixels.
    SDL_Texture* larger = levels_.back();
    // Drawing may have left this texture on nearest, which would pick single pixels.
    SDL_SetTextureScaleMode(larger, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(device.get(), addLevel(device, SDL_TEXTUREACCESS_TARGET));
    // Copies alpha as it is, instead of blending with whatever the new texture holds.
    SDL_SetTextureBlendMode(larger, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(device.get(), larger, nullptr, nullptr);
    SDL_SetRenderTarget(device.get(), nullptr);
}

void DeviceTexture::account(std::size_t bytes) {
    bytes_ += bytes;
    totalBytes += bytes;
}

} // namespace engine
