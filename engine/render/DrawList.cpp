/*
 * Turns a frame's quads and mask steps into as few device calls as their order allows. submit()
 * sorts the entries by depth, walks them front to back to drop what is hidden, then back to front
 * to gather neighbours of one material into calls, and finally plays the calls. Masks work on a
 * stack of canvases: content is drawn into one and its mask into the next, then the mask cuts the
 * content and the result goes to whatever lies below. Each keep step therefore needs both begin
 * steps before it, content first.
 */
#include "engine/render/DrawList.h"

#include <SDL.h>

namespace engine {
namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination,
                        SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD) {
    return SDL_ComposeCustomBlendMode(source, destination, operation, source, destination, operation);
}

// Expects colours already multiplied by their alpha, so the source is added in full.
const SDL_BlendMode kOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
// The mask adds no colour of its own and only scales what is there: where its alpha is a quarter,
// this keeps a quarter of the content and kKeepOutside keeps three quarters.
const SDL_BlendMode kKeepInside = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kKeepOutside = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

void clipTo(SDL_Renderer* device, const PixelBox& box) {
    const SDL_Rect rect{box.x, box.y, box.width, box.height};
    SDL_RenderSetClipRect(device, &rect);
}

// Clearing ignores the clip rectangle, so a clip left by an earlier call does no harm here.
void wipe(SDL_Renderer* device, Color color, std::uint8_t alpha) {
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, alpha);
    SDL_RenderClear(device);
}

void setFiltering(SDL_Renderer* device, SDL_Texture* texture, bool filters) {
    const SDL_ScaleMode wanted = filters ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Starting from the wanted mode makes a null texture return below without a flush.
    SDL_ScaleMode current = wanted;
    if (texture) SDL_GetTextureScaleMode(texture, &current);
    if (current == wanted) return;
    // The mode takes effect at once, also for calls that are still queued.
    SDL_RenderFlush(device);
    SDL_SetTextureScaleMode(texture, wanted);
}

// Without shaders: the threshold is subtracted, and what is left is doubled until it saturates.
void hardenMask(SDL_Renderer* device, const Material& step) {
    constexpr int kAlphaBits = 8;
    const auto fill = [device](SDL_BlendMode mode, std::uint8_t alpha) {
        SDL_SetRenderDrawBlendMode(device, mode);
        SDL_SetRenderDrawColor(device, 0, 0, 0, alpha);
        SDL_RenderFillRect(device, nullptr);
    };
    clipTo(device, step.clip);
    fill(blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT), step.threshold);
    // With a threshold of 127, alpha 127 drops to 0 and stays there, while 128 drops to 1 and
    // eight doublings bring it to 255. Only alpha changes, which is all that the keep modes read.
    for (int bit = 0; bit < kAlphaBits; ++bit)
        fill(blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE), kOpaque);
}

void copyOnto(SDL_Renderer* device, SDL_Texture* target, SDL_Texture* source, SDL_BlendMode mode, PixelBox clip) {
    // The target comes first, because the clip applies to the target that is current when it is
    // set.
    SDL_SetRenderTarget(device, target);
    clipTo(device, clip);
    SDL_SetTextureBlendMode(source, mode);
    SDL_RenderCopy(device, source, nullptr, nullptr);
}

} // namespace

void DrawList::add(const Material& material, float globalZ, const Quad& quad, const PixelBox& solid) {
    entries_.push_back({DrawCall::Kind::Triangles, material, globalZ, entries_.size(), quad, solid});
}

void DrawList::addMaskStep(DrawCall::Kind kind, const Material& material, float globalZ) {
    entries_.push_back({kind, material, globalZ, entries_.size()});
}

void DrawList::submit(const Device& device, Color backdrop) {
    findVisible();
    batchVisible();
    wipe(device.get(), backdrop, kOpaque);
    for (const DrawCall& call : calls_) {
        switch (call.kind) {
        case DrawCall::Kind::Triangles: drawTriangles(device.get(), call); break;
        case DrawCall::Kind::BeginMaskedContent:
        case DrawCall::Kind::BeginMask: pushCanvas(device); break;
        case DrawCall::Kind::HardenMask: hardenMask(device.get(), call.material); break;
        case DrawCall::Kind::KeepInsideMask:
        case DrawCall::Kind::KeepOutsideMask: applyMask(device.get(), call); break;
        }
    }
    SDL_RenderFlush(device.get());
}

void DrawList::findVisible() {
    // The sequence makes every key different, so an unstable sort still keeps quads of equal z in
    // the order they were added.
    const auto depth = [](const Entry& entry) { return std::pair(entry.globalZ, entry.sequence); };
    if (!std::ranges::is_sorted(entries_, {}, depth)) std::ranges::sort(entries_, {}, depth);

    visible_.clear();
    occlusion_.clear();
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (entry->kind == DrawCall::Kind::Triangles)
            keepVisibleParts(*entry);
        else
            visible_.push_back(*entry);
        // Covering comes after the entry's own test, or it would hide itself. A mask step has an
        // empty solid box, which covers nothing.
        occlusion_.cover(entry->solid.intersection(entry->material.clip));
    }
}

void DrawList::keepVisibleParts(const Entry& entry) {
    const PixelBox box = PixelBox::around(entry.quad.bounds()).intersection(entry.material.clip);
    const std::span<const PixelBox> pieces = occlusion_.uncovered(box);
    if (pieces.empty()) return;
    // An untouched box comes back as the single piece, and the quad stays whole. A rotated quad
    // cannot be cropped to upright pieces, so it is drawn whole if any part of its box shows.
    if (pieces.front() == box || !entry.quad.isUpright()) return visible_.push_back(entry);
    // If a box of 100 by 100 has its top 60 rows covered, one piece of 100 by 40 from row 60 is
    // left to draw.
    for (const PixelBox& piece : pieces)
        visible_.emplace_back(entry).quad = entry.quad.croppedTo(piece);
}

void DrawList::batchVisible() {
    calls_.clear();
    vertices_.clear();
    for (auto entry = visible_.rbegin(); entry != visible_.rend(); ++entry) {
        const bool isQuad = entry->kind == DrawCall::Kind::Triangles;
        // Only the latest call can be joined, since reaching further back would change what is
        // drawn over what. A mask step has another kind and so also ends a batch.
        const bool joins =
            isQuad && !calls_.empty() && calls_.back().kind == entry->kind && calls_.back().material == entry->material;
        if (!joins) calls_.push_back({entry->kind, entry->material, vertices_.size(), 0});
        if (!isQuad) continue;
        const auto& [a, b, c, d] = entry->quad.corners;
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
        // Two quads that open the frame with one material give a single call with first vertex 0
        // and count 12.
        calls_.back().vertexCount = vertices_.size() - calls_.back().firstVertex;
    }
}

void DrawList::drawTriangles(SDL_Renderer* device, const DrawCall& call) const {
    const Material& material = call.material;
    const SDL_BlendMode mode = material.blends ? kOver : SDL_BLENDMODE_NONE;
    // SDL takes the blend mode from the texture, and from the renderer only when there is none.
    if (material.texture)
        SDL_SetTextureBlendMode(material.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(device, mode);
    setFiltering(device, material.texture, material.filters);
    clipTo(device, material.clip);

    constexpr int kStride = sizeof(DrawVertex);
    const DrawVertex& first = vertices_[call.firstVertex];
    // The attributes lie interleaved in one array, so each pointer starts in the first vertex and
    // steps by a whole one. Without indices, every three vertices form a triangle.
    SDL_RenderGeometryRaw(device, material.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(call.vertexCount), nullptr, 0, 0);
}

void DrawList::pushCanvas(const Device& device) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    // All canvases share one size, so the first speaks for the rest.
    if (!canvases_.empty() && canvases_.front().getSize() != Size{width, height}) canvases_.clear();
    // The stack's depth picks the canvas. Content takes the first and its mask the second; a mask
    // nested in the content borrows the second and third, and returns them before the outer mask
    // begins.
    if (canvases_.size() == canvasStack_.size()) canvases_.emplace_back(device, width, height);

    canvasStack_.push_back(std::next(canvases_.begin(), std::ssize(canvasStack_))->handle(device));
    SDL_SetRenderTarget(device.get(), canvasStack_.back());
    // A reused canvas still holds its last picture.
    wipe(device.get(), colors::kBlack, 0);
}

void DrawList::applyMask(SDL_Renderer* device, const DrawCall& call) {
    const auto pop = [this] {
        SDL_Texture* top = canvasStack_.back();
        canvasStack_.pop_back();
        return top;
    };
    // The mask was pushed after its content, so it comes off first.
    SDL_Texture* mask = pop();
    SDL_Texture* content = pop();
    const SDL_BlendMode cut = call.kind == DrawCall::Kind::KeepInsideMask ? kKeepInside : kKeepOutside;
    copyOnto(device, content, mask, cut, call.material.clip);
    // Content outside the clip was not cut by the mask, but the same clip keeps it from being
    // copied. The target set here stays current for the calls that follow.
    copyOnto(device, canvasStack_.empty() ? nullptr : canvasStack_.back(), content, kOver, call.material.clip);
}

} // namespace engine
