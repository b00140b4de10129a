#pragma once

struct SDL_Renderer;

namespace engine {
class DrawList;
}

// The graphics device without the engine in between.
namespace orvane::bench {

// Must come before the first window.
void askForSoftwareDriver();
bool isOnSoftwareDriver();

// Returns when the driver has drawn the last pixel.
void finishDrawing();

// Draws a recorded frame again with nothing but SDL's calls, and shows it.
void replay(SDL_Renderer* device, const engine::DrawList& frame);

} // namespace orvane::bench
