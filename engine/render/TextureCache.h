#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Loads each picture file once. Owned by the director: `Director::getInstance()->getTextureCache()`.
class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    // Null, and reported, when the file is missing or broken.
    Texture* load(std::string_view path);
    // Decodes on a worker thread. `done` is called exactly once, on the main thread in a later frame and in the order
    // of the requests, with null for a missing or broken file.
    void loadAsync(std::string_view path, std::function<void(Texture*)> done);
    // Requests whose `done` has not been called yet.
    int getPendingCount() const { return pending_; }

    bool contains(std::string_view path) const { return textures_.contains(path); }
    // Frees the textures that only the cache still holds.
    void removeUnusedTextures();

private:
    class Worker;

    Texture* keep(std::string_view path, Bitmap* decoded);

    std::map<std::string, RefPtr<Texture>, std::less<>> textures_;
    std::unique_ptr<Worker> worker_;
    int pending_ = 0;
};

} // namespace engine
