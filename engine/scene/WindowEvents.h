#pragma once

union SDL_Event;

namespace engine {

class Application;
class Director;

// Turns the window's events into touches, typing, and the application's background and foreground.
// Lives for one `Director::run`.
class WindowEvents {
public:
    WindowEvents(Director& director, Application& application) : director_(director), application_(application) {}

    void handlePending();
    // Sleeps until there is an event.
    static void await();

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Director& director_;
    Application& application_;
    bool inBackground_ = false;
    bool composing_ = false;
};

} // namespace engine
