#pragma once

#include "engine/render/DeviceTexture.h"

#include <list>
#include <unordered_map>

namespace engine {

class Font;

// The characters drawn lately, packed into a few shared textures, so that a changing text uploads nothing and the
// texts of a screen batch together. Owned by the renderer.
class GlyphAtlas {
public:
    struct Key {
        Font* font;
        char32_t character;
        int pixelSize;
        int outline;

        bool operator==(const Key&) const = default;
    };

    struct Glyph {
        // Null for a character without ink.
        DeviceTexture* page = nullptr;
        Rect source;
        // In pixels, y down, from the pen to the top left of `source`.
        Vec2 offset;
    };

    const Glyph& find(const Device& device, const Key& key);
    // Starts afresh when the atlas has outgrown its budget. Only between frames, as it invalidates every glyph.
    void trim();

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    // A row of glyphs of about the same height.
    struct Shelf {
        DeviceTexture* page;
        int top;
        int height;
        int used = 0;
    };

    Glyph add(const Device& device, const Key& key);
    Shelf& shelfWithRoom(int width, int height);

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::list<DeviceTexture> pages_;
    std::vector<Shelf> shelves_;
};

} // namespace engine
