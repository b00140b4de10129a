#include "engine/render/DrawList.h"

#include <SDL.h>

namespace engine {
namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination,
                        SDL_BlendOperation operation = SDL_BLENDOPERATION_ADD) {
    return SDL_ComposeCustomBlendMode(source, destination, operation, source, destination, operation);
}

const SDL_BlendMode kOver = blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
const SDL_BlendMode kKeepInside = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
const SDL_BlendMode kKeepOutside = blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);

void clipTo(SDL_Renderer* device, const PixelBox& box) {
    const SDL_Rect rect{box.x, box.y, box.width, box.height};
    SDL_RenderSetClipRect(device, &rect);
}

void wipe(SDL_Renderer* device, Color color, std::uint8_t alpha) {
    SDL_SetRenderDrawColor(device, color.r, color.g, color.b, alpha);
    SDL_RenderClear(device);
}

void setFiltering(SDL_Renderer* device, SDL_Texture* texture, bool filters) {
    const SDL_ScaleMode wanted = filters ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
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
    for (int bit = 0; bit < kAlphaBits; ++bit)
        fill(blendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ONE), kOpaque);
}

void copyOnto(SDL_Renderer* device, SDL_Texture* target, SDL_Texture* source, SDL_BlendMode mode, PixelBox clip) {
    SDL_SetRenderTarget(device, target);
    clipTo(device, clip);
    SDL_SetTextureBlendMode(source, mode);
    SDL_RenderCopy(device, source, nullptr, nullptr);
}

} // namespace

void DrawList::clear() {
    calls_.clear();
    vertices_.clear();
    nextSequence_ = 0;
}

void DrawList::add(const Material& material, std::span<const DrawVertex> vertices) {
    const bool joins = !calls_.empty() && calls_.back().kind == DrawCall::Kind::Triangles &&
                       calls_.back().material == material && calls_.back().sequence + 1 == nextSequence_;
    if (!joins) calls_.push_back({DrawCall::Kind::Triangles, material, vertices_.size(), 0, nextSequence_++});
    calls_.back().vertexCount += vertices.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::addMaskStep(DrawCall::Kind kind, const Material& material) {
    calls_.push_back({kind, material, 0, 0, nextSequence_++});
}

void DrawList::dropCoveredBy(float globalZ) {
    std::erase_if(calls_, [globalZ](const DrawCall& call) { return call.material.globalZ <= globalZ; });
}

void DrawList::submit(const Device& device, Color backdrop) {
    std::ranges::sort(calls_, {}, [](const DrawCall& call) { return std::pair(call.material.globalZ, call.sequence); });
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

void DrawList::drawTriangles(SDL_Renderer* device, const DrawCall& call) const {
    const Material& material = call.material;
    const SDL_BlendMode mode = material.blends ? kOver : SDL_BLENDMODE_NONE;
    if (material.texture)
        SDL_SetTextureBlendMode(material.texture, mode);
    else
        SDL_SetRenderDrawBlendMode(device, mode);
    setFiltering(device, material.texture, material.filters);
    clipTo(device, material.clip);

    constexpr int kStride = sizeof(DrawVertex);
    const DrawVertex& first = vertices_[call.firstVertex];
    SDL_RenderGeometryRaw(device, material.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(call.vertexCount), nullptr, 0, 0);
}

void DrawList::pushCanvas(const Device& device) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device.get(), &width, &height);
    if (!canvases_.empty() && canvases_.front().getSize() != Size{width, height}) canvases_.clear();
    if (canvases_.size() == canvasStack_.size()) canvases_.emplace_back(device, width, height);

    canvasStack_.push_back(std::next(canvases_.begin(), std::ssize(canvasStack_))->handle(device));
    SDL_SetRenderTarget(device.get(), canvasStack_.back());
    wipe(device.get(), colors::kBlack, 0);
}

void DrawList::applyMask(SDL_Renderer* device, const DrawCall& call) {
    const auto pop = [this] {
        SDL_Texture* top = canvasStack_.back();
        canvasStack_.pop_back();
        return top;
    };
    SDL_Texture* mask = pop();
    SDL_Texture* content = pop();
    const SDL_BlendMode cut = call.kind == DrawCall::Kind::KeepInsideMask ? kKeepInside : kKeepOutside;
    copyOnto(device, content, mask, cut, call.material.clip);
    copyOnto(device, canvasStack_.empty() ? nullptr : canvasStack_.back(), content, kOver, call.material.clip);
}

} // namespace engine
