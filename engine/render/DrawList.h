#pragma once

#include "engine/render/DeviceTexture.h"
#include "engine/render/Occlusion.h"
#include "engine/render/Quad.h"

#include <list>
#include <span>
#include <vector>

namespace engine {

// What triangles must share to go to the device in one call.
struct Material {
    // Null for plain colour.
    SDL_Texture* texture = nullptr;
    bool blends = true;
    PixelBox clip;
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
};

// One frame: the quads that the nodes drew, and the calls to the graphics device that show them. What lies behind
// something opaque is cut away, because filling pixels is nearly all of a frame's cost. Owned by the renderer, which
// refills it each frame without allocating; the calls can be inspected until then.
class DrawList {
public:
    void clear() { entries_.clear(); }
    // Higher global z is in front, and then what is added later. `solid` is where the quad hides what is behind it.
    void add(const Material& material, float globalZ, const Quad& quad, const PixelBox& solid = {});
    void addMaskStep(DrawCall::Kind kind, const Material& material, float globalZ);

    void submit(const Device& device, Color backdrop);

    std::span<const DrawCall> getCalls() const { return calls_; }
    std::span<const DrawVertex> getVertices() const { return vertices_; }

private:
    struct Entry {
        DrawCall::Kind kind;
        Material material;
        float globalZ;
        std::size_t sequence;
        Quad quad;
        PixelBox solid;
    };

    void findVisible();
    void keepVisibleParts(const Entry& entry);
    void batchVisible();
    void drawTriangles(SDL_Renderer* device, const DrawCall& call) const;
    void pushCanvas(const Device& device);
    void applyMask(SDL_Renderer* device, const DrawCall& call);

    std::vector<Entry> entries_;
    // Front to back.
    std::vector<Entry> visible_;
    Occlusion occlusion_;
    std::vector<DrawCall> calls_;
    std::vector<DrawVertex> vertices_;
    // Window-sized pictures in which masked content and its mask are drawn; kept for later frames.
    std::list<DeviceTexture> canvases_;
    std::vector<SDL_Texture*> canvasStack_;
};

} // namespace engine
