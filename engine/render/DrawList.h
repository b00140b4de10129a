#pragma once

#include "engine/render/DeviceTexture.h"

#include <list>
#include <span>
#include <vector>

namespace engine {

// In pixels of the window, with the colour multiplied by the alpha and the texture position as a fraction.
struct DrawVertex {
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

// What triangles must share to go to the device in one call.
struct Material {
    // Null for plain colour.
    SDL_Texture* texture = nullptr;
    bool blends = true;
    PixelBox clip;
    float globalZ = 0;
    // Off where texels fall exactly on pixels.
    bool filters = true;
    // Of a step that hardens a mask: the highest alpha that counts as clear.
    std::uint8_t threshold = 0;

    bool operator==(const Material&) const = default;
};

struct DrawCall {
    enum class Kind { Triangles, BeginMaskedContent, BeginMask, HardenMask, KeepInsideMask, KeepOutsideMask };

    Kind kind;
    Material material;
    std::size_t firstVertex;
    std::size_t vertexCount;
    std::size_t sequence;
};

// One frame as calls to the graphics device. Owned by the renderer, which refills it each frame without allocating;
// until the next step it can be inspected or submitted again.
class DrawList {
public:
    void clear();
    // Three vertices make a triangle. They join the previous call if the material is the same.
    void add(const Material& material, std::span<const DrawVertex> vertices);
    void addMaskStep(DrawCall::Kind kind, const Material& material);
    // Forgets the calls so far that something opaque of this global z would hide.
    void dropCoveredBy(float globalZ);

    void submit(const Device& device, Color backdrop);

    std::span<const DrawCall> getCalls() const { return calls_; }
    std::span<const DrawVertex> getVertices() const { return vertices_; }

private:
    void drawTriangles(SDL_Renderer* device, const DrawCall& call) const;
    void pushCanvas(const Device& device);
    void applyMask(SDL_Renderer* device, const DrawCall& call);

    std::vector<DrawCall> calls_;
    std::vector<DrawVertex> vertices_;
    std::size_t nextSequence_ = 0;
    // Window-sized pictures in which masked content and its mask are drawn; kept for later frames.
    std::list<DeviceTexture> canvases_;
    std::vector<SDL_Texture*> canvasStack_;
};

} // namespace engine
