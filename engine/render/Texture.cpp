#include "engine/render/Texture.h"

#include "engine/io/Files.h"
#include "engine/render/DeviceTexture.h"

namespace engine {
namespace {

std::uint8_t luminance(Pixel pixel) {
    return static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
}

} // namespace

Texture::Texture(Bitmap bitmap, std::string path)
    : path_(std::move(path)), size_(bitmap.width, bitmap.height),
      storage_(std::make_unique<DeviceTexture>(std::move(bitmap))) {}

Texture::~Texture() = default;

Texture& Texture::getGrayscale() {
    if (grayscale_) return *grayscale_;
    // The pixels are no longer in main memory, so the file is read again.
    auto bitmap = path_.empty() ? std::nullopt : Bitmap::load(Files::fullPath(path_));
    if (!bitmap) return *this;
    for (Pixel& pixel : bitmap->pixels)
        pixel.r = pixel.g = pixel.b = luminance(pixel);
    grayscale_ = make<Texture>(std::move(*bitmap));
    return *grayscale_;
}

std::size_t Texture::getTotalBytes() {
    return DeviceTexture::getTotalBytes();
}

} // namespace engine
