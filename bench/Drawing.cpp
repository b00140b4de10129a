/*
 * Draws the running scene through the engine, or sends the frame it last recorded to SDL again, so
 * that the two can be timed against each other. The replay reads the draw list that the renderer
 * still holds, so a draw must come first. Both end by waiting for OpenGL, since presenting may
 * return before the pixels are done.
 */
#include "bench/Drawing.h"

#include "bench/Measuring.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace orvane::bench {
namespace {

using namespace engine;

template <class Function>
Function* openGl(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

void finishDrawing() {
    openGl<decltype(glFinish)>("glFinish")();
}

void select(SDL_Renderer* device, const Material& material) {
    // The colours already carry their alpha, so the source is added whole: 0.5 at half alpha over
    // 0.2 gives 0.5 + 0.2 * 0.5 = 0.6.
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode mode = material.blends ? premultiplied : SDL_BLENDMODE_NONE;
    const SDL_Rect clip{material.clip.x, material.clip.y, material.clip.width, material.clip.height};
    SDL_RenderSetClipRect(device, &clip);
    // Counts for calls without a texture; with one, SDL takes the texture's own mode.
    SDL_SetRenderDrawBlendMode(device, mode);
    // A texture keeps the filter that the frame itself left it with.
    if (material.texture) SDL_SetTextureBlendMode(material.texture, mode);
}

} // namespace

void askForSoftwareDriver() {
    // The last argument replaces a value already set in the environment.
    SDL_setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
}

bool isOnSoftwareDriver() {
    const GLubyte* name = openGl<decltype(glGetString)>("glGetString")(GL_RENDERER);
    // Without a current context the name is null, which counts as no.
    return name && std::string_view(reinterpret_cast<const char*>(name)).starts_with("llvmpipe");
}

void drawAndFinish() {
    Director::getInstance()->draw();
    Director::getInstance()->getView()->present();
    finishDrawing();
}

void replayAndFinish() {
    Renderer& renderer = Director::getInstance()->getView()->getRenderer();
    SDL_Renderer* device = renderer.getDevice().get();
    const DrawList& frame = renderer.getDrawList();
    constexpr int kStride = sizeof(DrawVertex);
    SDL_RenderClear(device);
    for (const DrawCall& call : frame.getCalls()) {
        insist(call.kind == DrawCall::Kind::Triangles, "the frame is free of masks");
        select(device, call.material);
        const DrawVertex& first = frame.getVertices()[call.firstVertex];
        // The stride steps over whole vertices, so SDL reads the interleaved array in place;
        // without indices, every three vertices make a triangle.
        SDL_RenderGeometryRaw(device, call.material.texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(call.vertexCount), nullptr, 0, 0);
    }
    SDL_RenderPresent(device);
    finishDrawing();
}

} // namespace orvane::bench
