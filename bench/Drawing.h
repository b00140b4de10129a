#pragma once

// Frames drawn to the last pixel: the driver works on threads of its own, and both ways of drawing wait for it.
namespace orvane::bench {

// Must come before the first window.
void askForSoftwareDriver();
bool isOnSoftwareDriver();

// Draws and shows the running scene, as the game does.
void drawAndFinish();
// Draws and shows the last frame again, from its recorded calls and with nothing but SDL.
void replayAndFinish();

} // namespace orvane::bench
