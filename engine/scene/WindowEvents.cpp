/*
 * Takes SDL events one by one and passes them on: the left mouse button and the wheel to the touch
 * dispatcher, text and keys to the text input, quitting to the director, and minimizing and
 * restoring to the application. Two flags carry state from one event to the next: whether the
 * input method is composing, and whether the application is in the background.
 */
#include "engine/scene/WindowEvents.h"

#include "engine/core/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TouchDispatcher.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

// Keys outside this list give nothing and are dropped by handleKey; letters arrive as
// SDL_TEXTINPUT instead.
std::optional<EditKey> editKeyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_TAB: return EditKey::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_ESCAPE: return EditKey::Escape;
    default: return std::nullopt;
    }
}

} // namespace

void WindowEvents::handlePending() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
}

void WindowEvents::await() {
    // A signal to quit is only noticed between waits.
    constexpr int kLongestWaitMs = 250;
    // Given a null event, SDL leaves what has arrived in the queue, where handlePending finds it.
    SDL_WaitEventTimeout(nullptr, kLongestWaitMs);
}

void WindowEvents::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return director_.end();
    case SDL_WINDOWEVENT: return handleWindow(event);
    case SDL_KEYDOWN: return handleKey(event);
    // Finished text ends the composition, so the next key press counts as an edit key again.
    case SDL_TEXTINPUT: composing_ = false; return director_.getTextInput().type(event.text.text);
    case SDL_TEXTEDITING:
        // An empty composition means that the input method has let go, for instance because the
        // player deleted its text.
        composing_ = event.edit.text[0] != '\0';
        return director_.getTextInput().compose(event.edit.text);
    default: return handleMouse(event);
    }
}

void WindowEvents::handleMouse(const SDL_Event& event) {
    TouchDispatcher& touches = director_.getTouchDispatcher();
    const auto at = [this](int x, int y) { return director_.getView()->windowToWorld({x, y}); };
    // Motion counts only while the left button is held, as a finger that does not touch has no
    // position.
    if (event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK)) {
        touches.move(at(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEWHEEL) {
        touches.turnWheel(at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        // The bars beside the picture are not part of the screen.
        const Vec2 point = at(event.button.x, event.button.y);
        if (director_.getVisibleRect().contains(point)) touches.press(point);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // Unlike the press, the lift is passed on even from the bars, or a touch dragged there
        // would never end.
        touches.lift(at(event.button.x, event.button.y));
    }
}

void WindowEvents::handleKey(const SDL_Event& event) {
    // While the input method composes, the keys are its own.
    if (composing_) return;
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        // SDL hands over a copy of the clipboard that has to be released with SDL_free, which the
        // smart pointer does.
        const SdlText pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) director_.getTextInput().type(pasted.get());
    } else if (const auto editKey = editKeyOf(key.sym)) {
        director_.getTextInput().pressKey(*editKey);
    }
}

void WindowEvents::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return setInBackground(false);
    // The release of the button may go to another window, so the touch is ended here.
    case SDL_WINDOWEVENT_FOCUS_LOST: return director_.getTouchDispatcher().cancel();
    default: return;
    }
}

void WindowEvents::setInBackground(bool inBackground) {
    // Lets only changes through: maximizing a window that is already in the foreground swaps false
    // for false and tells the application nothing.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application_.onEnterForeground();
    // The touch is cancelled first, so its listeners have finished when the application hears that
    // it goes to the background.
    director_.getTouchDispatcher().cancel();
    application_.onEnterBackground();
}

} // namespace engine
