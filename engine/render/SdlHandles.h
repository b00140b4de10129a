/*
 * Gives SDL surfaces, windows and renderers a single owner that frees each with its matching SDL
 * call when it goes away.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

template <class T>
using SdlHandle = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
