/*
 * Turns pictures, triangles, rectangles and text into coloured quads in window pixels and adds
 * them to a draw list, which goes to the device when the frame ends. Drawing calls combine the
 * frame's world-to-pixel transform with their own, take clip and depth from the current scope, and
 * mostly drop what misses the clip before doing costlier work. Opaque upright shapes also report
 * the pixels they cover. Mask calls add steps to the same list, so their order among the drawing
 * calls matters, and while a mask is open the depth stays fixed.
 */
#include "engine/render/Renderer.h"

#include "engine/render/TextLayout.h"

#include <array>

namespace engine {
namespace {

// With no alpha, the usual blending of premultiplied colours adds; so additive drawing never breaks a batch.
Pixel vertexColor(Tint tint, Blend blend = Blend::Normal) {
    const Color color = tint.color * Color{tint.opacity, tint.opacity, tint.opacity};
    return {color.r, color.g, color.b, blend == Blend::Additive ? std::uint8_t{0} : tint.opacity};
}

// The clamp keeps a corner from sampling outside the texture. With a size of 1 by 1 nothing else
// happens, which is how `quadOf` limits fractions that are already worked out.
Vec2 fractionOf(Vec2 texel, Size size) {
    return {std::clamp(texel.x / size.width, 0.f, 1.f), std::clamp(texel.y / size.height, 0.f, 1.f)};
}

Rect fractionOf(const Rect& texels, Size size) {
    return {texels.minX() / size.width, texels.minY() / size.height, texels.size.width / size.width,
            texels.size.height / size.height};
}

// Halves go up on both sides of zero: 2.5 becomes 3 and -2.5 becomes -2. `std::round` would give
// -3 for the latter, so steps across zero would be uneven.
Vec2 rounded(Vec2 point) {
    return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)};
}

// Scaling and mirroring along the axes still count as upright; turning or skewing sets `b` or `c`.
bool isUpright(const Affine& transform) {
    return transform.b == 0 && transform.c == 0;
}

// Filtering is two fifths of a picture's cost on a software driver, and changes nothing when texels meet pixels one
// to one. Turning it off interrupts the device's queue, which pays only for a large picture.
bool isBetterUnfiltered(const Rect& texels, const Rect& pixels) {
    constexpr float kLargeArea = 200 * 200;
    return pixels.size.width * pixels.size.height >= kLargeArea && pixels.size == texels.size &&
           pixels.origin == rounded(pixels.origin) && texels.origin == rounded(texels.origin);
}

// The target's y runs up and the texture's runs down, so the top corners (`maxY`) take the
// smallest v. The corners go round the edge from the top left, as `Quad` requires.
Quad quadOf(const Rect& target, const Affine& toPixels, const Rect& uv, Pixel color) {
    const auto corner = [&](float x, float y, float u, float v) {
        return DrawVertex{toPixels.apply(Vec2{x, y}), color, fractionOf(Vec2{u, v}, {1, 1})};
    };
    return {{corner(target.minX(), target.maxY(), uv.minX(), uv.minY()),
             corner(target.maxX(), target.maxY(), uv.maxX(), uv.minY()),
             corner(target.maxX(), target.minY(), uv.maxX(), uv.maxY()),
             corner(target.minX(), target.minY(), uv.minX(), uv.maxY())}};
}

} // namespace

void Renderer::beginFrame(const Affine& worldToPixels, const Rect& visibleWorld, Color backdrop) {
    worldToPixels_ = worldToPixels;
    backdrop_ = backdrop;
    // Replacing the whole scope also sets the depth back to 0 and drops any clip left from the
    // frame before.
    scope_ = {PixelBox::nearest(worldToPixels.apply(visibleWorld))};
    // The list is emptied here and not in `endFrame`, so `getDrawList` can still show the last
    // frame. It is emptied before the glyphs are trimmed, so that no old call is left when glyph
    // pages may go.
    drawList_.clear();
    glyphs_.trim();
}

void Renderer::drawImage(Texture& texture, const Rect& source, const Rect& target, const Affine& transform, Tint tint,
                         Blend blend) {
    DeviceTexture& storage = texture.getStorage();
    // Clear margins cost as much to draw as anything else, so they are left out.
    const Rect ink = source.intersection(storage.getInk());
    if (tint.opacity == 0 || ink.size.isEmpty() || target.size.isEmpty()) return;
    // Target units per texture pixel, one factor for each axis.
    const Vec2 stretch{target.size.width / source.size.width, target.size.height / source.size.height};
    // Finds where a part of `source` lands in the target, turning y over. With a source 100 high
    // and a target from 0 to 200, the top quarter (texels 0 to 25) starts at (100 - 25) * 2 = 150
    // and is 50 high, which is the upper end.
    const auto targetOf = [&](const Rect& texels) {
        return Rect{target.minX() + (texels.minX() - source.minX()) * stretch.x,
                    target.minY() + (source.maxY() - texels.maxY()) * stretch.y, texels.size.width * stretch.x,
                    texels.size.height * stretch.y};
    };
    const Affine toPixels = worldToPixels_ * transform;
    const Rect pixels = toPixels.apply(targetOf(ink));
    // Tested before the handle is asked for, so that a picture out of sight needs nothing from the
    // device.
    if (!touchesClip(pixels)) return;

    // Window pixels per texture pixel along the more stretched axis. Taking the length of each
    // transformed axis keeps the figure right when the picture is turned or mirrored.
    const float scale =
        std::max(Vec2{toPixels.a, toPixels.b}.length() * stretch.x, Vec2{toPixels.c, toPixels.d}.length() * stretch.y);
    SDL_Texture* handle = storage.handle(device_, scale);
    if (!handle) return;
    const Pixel color = vertexColor(tint, blend);
    // Blending is left out only if both the picture and its tint are opaque. Additive colours have
    // alpha 0 and therefore blend.
    Material look = material(handle, !storage.isOpaque() || color.a != kOpaque);
    look.filters = !(isUpright(toPixels) && isBetterUnfiltered(ink, pixels));
    drawList_.add(look, scope_.globalZ, quadOf(targetOf(ink), toPixels, fractionOf(ink, storage.getSize()), color),
                  solidPixels(targetOf(source.intersection(storage.getSolid(scale))), toPixels, color));
}

void Renderer::drawTriangles(Texture& texture, std::span<const MeshVertex> corners, const Affine& transform, Tint tint,
                             Blend blend) {
    SDL_Texture* handle = texture.getStorage().handle(device_);
    if (tint.opacity == 0 || !handle) return;
    const Affine toPixels = worldToPixels_ * transform;
    const auto vertex = [&](std::size_t i) {
        return DrawVertex{toPixels.apply(corners[i].position), vertexColor(tint, blend),
                          fractionOf(corners[i].texel, texture.getSize())};
    };
    // Takes corners in threes; one or two left over are ignored, so 7 corners make 2 triangles.
    // Adding 2 to `i` instead of subtracting it from the size keeps an empty span from wrapping
    // round to a huge unsigned number.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
        drawList_.add(material(handle, true), scope_.globalZ,
                      {{vertex(i), vertex(i + 1), vertex(i + 2), vertex(i + 2)}});
}

void Renderer::fillRect(const Rect& target, const Affine& transform, Tint tint) {
    if (tint.opacity == 0 || !isOnScreen(target, transform)) return;
    const Affine toPixels = worldToPixels_ * transform;
    const Pixel color = vertexColor(tint);
    // Without a texture the quad is plain colour, so its texture positions can all stay 0.
    drawList_.add(material(nullptr, color.a != kOpaque), scope_.globalZ, quadOf(target, toPixels, {}, color),
                  solidPixels(target, toPixels, color));
}

void Renderer::drawText(const TextLayout& layout, const TextFormat& format, float outline, const Affine& transform,
                        Tint tint) {
    // Glyphs are rendered for the window's scale but not for the node's, which animations change every frame.
    const float pixelsPerPoint = worldToPixels_.a;
    // The glyph size in whole pixels: 20 points at 1.5 pixels per point are rendered at 30.
    const int pixelSize = static_cast<int>(std::lround(format.fontSize * pixelsPerPoint));
    if (tint.opacity == 0 || pixelSize <= 0 || layout.getGlyphs().empty()) return;
    // A thin outline never rounds away: 0.2 points at 1.5 pixels per point would be 0 pixels, and
    // is raised to 1.
    const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelsPerPoint))) : 0;

    constexpr float kScaleTolerance = 1e-3f;
    // The tolerance lets a scale that is off by a tiny rounding error still count as 1. The node's
    // own transform is tested here, since the window's scale is already in the glyphs.
    const bool unscaled = isUpright(transform) && std::abs(transform.a - 1) < kScaleTolerance &&
                          std::abs(transform.d - 1) < kScaleTolerance;
    const Affine toPixels = worldToPixels_ * transform;
    // From a glyph's own pixels, y up, to the window's. Unscaled text lands on whole pixels and so stays sharp.
    Affine glyphToPixels = unscaled ? Affine{.d = -1} : toPixels * Affine{1 / pixelsPerPoint, 0, 0, 1 / pixelsPerPoint};
    const Vec2 origin{toPixels.tx, toPixels.ty};
    // A rough box round each glyph is enough to skip it before the atlas has to find it. Size 20
    // with outline 2 gives a reach of 22, so the box runs from 22 below the baseline to 22 above
    // it.
    const float reach = format.fontSize + outline;
    const Pixel color = vertexColor(tint);

    for (const auto& [character, pen] : layout.getGlyphs()) {
        if (!touchesClip(toPixels.apply(Rect{pen.x - outline, pen.y - reach, 2 * reach, 2 * reach}))) continue;
        // Size and outline are part of the key, so plain and outlined forms of one character are
        // separate glyphs.
        const auto& glyph = glyphs_.find(device_, {format.font, character, pixelSize, outlinePixels});
        if (!glyph.page) continue;
        // Origin and offset are rounded apart, so that the spacing does not shiver while the text moves.
        const Vec2 at = unscaled ? rounded(origin) + rounded(toPixels.apply(pen) - origin) : toPixels.apply(pen);
        glyphToPixels.tx = at.x;
        glyphToPixels.ty = at.y;
        // The offset counts down to the glyph's top edge, while this box has y up. An offset of
        // -18 and a height of 20 give a box from -2 to 18 round the baseline.
        const Rect target{{glyph.offset.x, -glyph.offset.y - glyph.source.size.height}, glyph.source.size};
        drawList_.add(material(glyph.page->handle(device_), true), scope_.globalZ,
                      quadOf(target, glyphToPixels, fractionOf(glyph.source, glyph.page->getSize()), color));
    }
}

// Tests against the current clip, so inside a clipped subtree a box may be in the window and still
// give false.
bool Renderer::isOnScreen(const Rect& box, const Affine& transform) const {
    return touchesClip((worldToPixels_ * transform).apply(box));
}

bool Renderer::clipTo(const Rect& worldBox) {
    // Intersecting with the old clip means nested calls can only shrink it. To widen it again, a
    // caller saves the scope first and hands it to `restoreScope`, also when this returns false.
    scope_.clip = PixelBox::nearest(worldToPixels_.apply(worldBox)).intersection(scope_.clip);
    return !scope_.clip.isEmpty();
}

void Renderer::hardenMask(float threshold) {
    Material step = material(nullptr, true);
    // Clamped first, because a float outside the range of the byte has no defined conversion.
    step.threshold = static_cast<std::uint8_t>(std::clamp(threshold, 0.f, 1.f) * kOpaque);
    drawList_.addMaskStep(DrawCall::Kind::HardenMask, step, scope_.globalZ);
}

void Renderer::setGlobalZ(float z) {
    // Masked content must stay between the steps that mask it.
    if (maskDepth_ == 0) scope_.globalZ = z;
}

void Renderer::beginMaskedContent() {
    // Counts open masks until the matching `endMask`. Every call needs its partner: while the
    // count is above 0, `setGlobalZ` does nothing and `solidPixels` reports no cover, and
    // `beginFrame` does not reset it.
    ++maskDepth_;
    drawList_.addMaskStep(DrawCall::Kind::BeginMaskedContent, material(nullptr, true), scope_.globalZ);
}

void Renderer::beginMask() {
    drawList_.addMaskStep(DrawCall::Kind::BeginMask, material(nullptr, true), scope_.globalZ);
}

void Renderer::endMask(bool inverted) {
    --maskDepth_;
    drawList_.addMaskStep(inverted ? DrawCall::Kind::KeepOutsideMask : DrawCall::Kind::KeepInsideMask,
                          material(nullptr, true), scope_.globalZ);
}

Material Renderer::material(SDL_Texture* texture, bool blends) const {
    // The clip is taken as it stands at this call, so each drawing call must ask for its material
    // after any change of clip. Callers set the fields for filtering and threshold themselves.
    return {texture, blends, scope_.clip};
}

bool Renderer::touchesClip(const Rect& pixels) const {
    return pixels.intersects(scope_.clip.toRect());
}

// The pixels that an opaque rectangle of a picture is sure to hide. Masked content may yet be cut away.
PixelBox Renderer::solidPixels(const Rect& target, const Affine& toPixels, Pixel color) const {
    // A turned shape does not fill its pixel box, and a see-through or additive one lets what is
    // behind show, so none of these hides anything. The empty box says so.
    const bool hides = color.a == kOpaque && maskDepth_ == 0 && isUpright(toPixels);
    return hides ? PixelBox::inside(toPixels.apply(target)) : PixelBox{};
}

} // namespace engine
