/*
 * Holds a picture's size and path and replaces its stored pixels from the file when they are lost.
 * A grey copy is built the same way on demand, and a texture without a path has no file to go back
 * to.
 */
#include "engine/render/Texture.h"

#include "engine/io/Files.h"
#include "engine/render/DeviceTexture.h"

namespace engine {
namespace {

std::uint8_t luminance(Pixel pixel) {
    // The weights add up to 256, so white stays 255 and the result always fits a byte.
    return static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
}

} // namespace

// The size must be read before the bitmap is moved into the storage. Members are initialised in
// the order the class declares them, so `size_` has to stay ahead of `storage_` there.
Texture::Texture(Bitmap bitmap, std::string path)
    : path_(std::move(path)), size_(bitmap.width, bitmap.height),
      storage_(std::make_unique<DeviceTexture>(std::move(bitmap))) {}

Texture::~Texture() = default;

Texture& Texture::getGrayscale() {
    // The grey copy has no path and cannot reload itself, so once its pixels are lost it is made
    // anew from this texture's file.
    if (grayscale_ && !grayscale_->storage_->isLost()) return *grayscale_;
    auto bitmap = readFileAgain();
    if (!bitmap) return *this;
    for (Pixel& pixel : bitmap->pixels)
        pixel.r = pixel.g = pixel.b = luminance(pixel);
    grayscale_ = make<Texture>(std::move(*bitmap));
    return *grayscale_;
}

// A texture that was kept from an earlier view comes back from its file.
DeviceTexture& Texture::getStorage() {
    // If the file cannot be read, the lost storage stays in place, so callers get a valid
    // reference in any case.
    if (auto bitmap = storage_->isLost() ? readFileAgain() : std::nullopt)
        storage_ = std::make_unique<DeviceTexture>(std::move(*bitmap));
    return *storage_;
}

std::optional<Bitmap> Texture::readFileAgain() const {
    return path_.empty() ? std::nullopt : Bitmap::load(Files::fullPath(path_));
}

std::size_t Texture::getTotalBytes() {
    return DeviceTexture::getTotalBytes();
}

} // namespace engine
