/*
 * Caches drawn characters by font, character, size and outline. A miss is rasterized, given a
 * place on a shelf and written into that shelf's page; later lookups touch neither font nor
 * texture. Glyphs and shelves point into the pages, so trim() drops all three together.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Font.h"

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kPageBudget = 4;
constexpr int kShelfStep = 8;
// The clear border that is drawn with each glyph, so that its edge stays soft when scaled.
constexpr int kBorder = 1;

} // namespace

// Keys that mix to the same number only share a bucket; equality still tells them apart.
std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const std::size_t look = static_cast<std::size_t>(key.pixelSize) << 8 | static_cast<std::size_t>(key.outline);
    return std::hash<Font*>{}(key.font) ^ (look << 32 | key.character);
}

const GlyphAtlas::Glyph& GlyphAtlas::find(const Device& device, const Key& key) {
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    // A blank result is stored too, so a character without ink is rasterized only once.
    if (isNew) entry->second = add(device, key);
    return entry->second;
}

void GlyphAtlas::trim() {
    if (pages_.size() > kPageBudget) *this = {};
}

GlyphAtlas::Glyph GlyphAtlas::add(const Device& device, const Key& key) {
    const GlyphImage image = key.font->rasterize(key.character, key.pixelSize, key.outline);
    const int width = image.bitmap.width + 2 * kBorder;
    const int height = image.bitmap.height + 2 * kBorder;
    if (image.bitmap.pixels.empty() || width > kPageSide || height > kPageSide) return {};

    Shelf& shelf = shelfWithRoom(width, height);
    // With 30 pixels used, a glyph 12 wide starts at 30 and leaves 42 used.
    const int left = std::exchange(shelf.used, shelf.used + width);
    shelf.page->write(device, left + kBorder, shelf.top + kBorder, image.bitmap);
    return {shelf.page, {left, shelf.top, width, height}, {image.left - kBorder, image.top - kBorder}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfWithRoom(int width, int height) {
    // Rounding up lets similar heights share a shelf: 17 becomes 24, and 24 stays.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + width <= kPageSide) return shelf;

    // With no shelf yet, this starts at the page's end, which forces the first page below.
    int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageSide) {
        pages_.emplace_back(Bitmap(kPageSide, kPageSide));
        top = 0;
    }
    return shelves_.emplace_back(Shelf{&pages_.back(), top, height});
}

} // namespace engine
