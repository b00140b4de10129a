#include "engine/render/Font.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/io/Files.h"
#include "engine/render/SdlHandles.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

// Advances are read at this size, where rounding to whole pixels no longer matters, and scaled to the size in use.
constexpr int kMeasuringSize = 256;
// In ems, for a character that no face has.
constexpr float kUnknownAdvance = 0.5f;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

FontHandle openFace(const std::string& fullPath, long index) {
    if (!TTF_WasInit()) TTF_Init();
    return FontHandle(TTF_OpenFontIndex(fullPath.c_str(), kMeasuringSize, index));
}

// A collection draws the same characters differently for each region; the game is written in Simplified Chinese.
long simplifiedChineseIndex(const std::string& fullPath) {
    for (long index = 0; const FontHandle face = openFace(fullPath, index); ++index) {
        const char* family = TTF_FontFaceFamilyName(face.get());
        if (family && std::string_view(family).ends_with(" SC")) return index;
    }
    return 0;
}

std::string largestFontFile() {
    std::string largest;
    std::uintmax_t largestSize = 0;
    std::error_code error;
    for (const std::string& folder : Files::searchPaths()) {
        for (const auto& entry : std::filesystem::directory_iterator(folder + "fonts", error)) {
            if (!entry.is_regular_file(error) || entry.file_size(error) <= largestSize) continue;
            largest = entry.path();
            largestSize = entry.file_size(error);
        }
    }
    return largest;
}

// Copies the part of a rendered glyph that has ink, with its coverage in all four channels.
GlyphImage cropToInk(const SDL_Surface& surface, int penX, int penY) {
    Bitmap whole(surface.w, surface.h);
    SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch,
                      SDL_PIXELFORMAT_RGBA32, whole.pixels.data(), whole.pitch());
    const PixelBox ink = whole.findInk();
    GlyphImage image{Bitmap(ink.width, ink.height), ink.x - penX, ink.y - penY};
    for (int y = 0; y < ink.height; ++y) {
        for (int x = 0; x < ink.width; ++x) {
            const std::uint8_t coverage = whole.at(ink.x + x, ink.y + y).a;
            image.bitmap.at(x, y) = {coverage, coverage, coverage, coverage};
        }
    }
    return image;
}

} // namespace

struct Font::Face {
    // Opened twice, because changing a font's size throws away all it has cached.
    FontHandle measuring;
    FontHandle drawing;
    int drawingSize = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;

    explicit Face(const std::string& fullPath) {
        if (fullPath.empty()) return;
        const long index = simplifiedChineseIndex(fullPath);
        measuring = openFace(fullPath, index);
        drawing = openFace(fullPath, index);
        if (!isOpen()) {
            reportMissing("readable font", fullPath);
            return;
        }
        TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        TTF_SetFontHinting(drawing.get(), TTF_HINTING_LIGHT);
    }

    bool isOpen() const { return measuring && drawing; }
    bool has(char32_t character) const { return isOpen() && TTF_GlyphIsProvided32(measuring.get(), character); }
};

Font& Font::get(std::string_view path) {
    struct Loaded {
        std::map<std::string, Font*, std::less<>> byName;
        std::map<std::string, Font> byFile;
    };
    static Immortal<Loaded> fonts;
    auto& [byName, byFile] = fonts.value;
    if (const auto found = byName.find(path); found != byName.end()) return *found->second;

    const bool namesFile = path.find('.') != std::string_view::npos;
    std::string file = namesFile ? Files::fullPath(path) : "";
    if (file.empty()) file = largestFontFile();
    auto loaded = byFile.find(file);
    if (loaded == byFile.end()) loaded = byFile.try_emplace(file, std::make_unique<Face>(file)).first;
    // With no font in sight the search paths may not be set yet, so the name is looked up again next time.
    if (!file.empty()) byName.emplace(path, &loaded->second);
    return loaded->second;
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

Font::Face* Font::faceFor(char32_t character) {
    if (face_->has(character)) return face_.get();
    Face* fallback = get({}).face_.get();
    return fallback->has(character) ? fallback : nullptr;
}

float Font::advance(char32_t character, float fontSize) {
    const auto [entry, isNew] = face_->advances.try_emplace(character, kUnknownAdvance);
    if (const Face* face = isNew ? faceFor(character) : nullptr) {
        int pixels = 0;
        TTF_GlyphMetrics32(face->measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second * fontSize;
}

float Font::measure(std::string_view text, float fontSize) {
    float width = 0;
    while (!text.empty())
        width += advance(utf8::takeFirst(text), fontSize);
    return width;
}

GlyphImage Font::rasterize(char32_t character, int pixelSize, int outline) {
    Face* face = faceFor(character);
    if (!face) return {};
    TTF_Font* font = face->drawing.get();
    if (std::exchange(face->drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    // The rendered line is shifted to make room for ink left of the pen or above the ascent, and for the outline.
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const int penX = std::max(0, -inkLeft) + outline;
    const int penY = std::max(TTF_FontAscent(font), inkTop) + outline;

    if (outline > 0) TTF_SetFontOutline(font, outline);
    const SdlHandle<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, kOpaque}));
    if (outline > 0) TTF_SetFontOutline(font, 0);
    return surface ? cropToInk(*surface, penX, penY) : GlyphImage{};
}

} // namespace engine
