#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class DeviceTexture;
struct Bitmap;

enum class Blend { Normal, Additive };

// A picture that can be drawn, shared by the texture cache and the nodes that show it. Its pixels move to the
// graphics device when it is first drawn, so textures work without a view too.
class Texture : public Ref {
public:
    explicit Texture(Bitmap bitmap, std::string path = {});
    ~Texture() override;

    // In pixels.
    Size getSize() const { return size_; }
    Rect getRect() const { return {{}, size_}; }
    // The same picture in shades of grey, made on first use. A picture made in memory stands for itself.
    Texture& getGrayscale();

    // The pixel memory of all live textures.
    static std::size_t getTotalBytes();

private:
    friend class Renderer;

    DeviceTexture& getStorage();
    std::optional<Bitmap> readFileAgain() const;

    std::string path_; // as it was asked of the cache; empty for a picture made in memory
    Size size_;
    std::unique_ptr<DeviceTexture> storage_;
    RefPtr<Texture> grayscale_;
};

} // namespace engine
