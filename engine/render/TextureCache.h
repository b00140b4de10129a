#pragma once

#include "engine/render/Texture.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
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
    // Blocks until the worker has caught up, so that the next frame reports every request.
    void awaitDecoding() const;

    bool contains(std::string_view path) const { return textures_.contains(path); }
    // Frees the textures that only the cache still holds.
    void removeUnusedTextures();
    // Does so by itself for those that nobody has asked for in minutes, so that a long game does not keep every
    // picture it has ever shown. The director calls it.
    void age(float seconds);

private:
    class Worker;
    struct Request;
    struct Entry {
        RefPtr<Texture> texture;
        bool askedFor = true; // since the last sweep
    };

    void deliverReady();
    Texture* keep(std::string_view path, std::optional<Bitmap> decoded);

    std::map<std::string, Entry, std::less<>> textures_;
    float sinceSweep_ = 0;
    std::unique_ptr<Worker> worker_;
    std::list<Request> requests_;
};

} // namespace engine
