#pragma once

#include "game/framework/Engine.h"

namespace orvane {

// The one busy overlay: a veil with a spinner that takes all touches while a request is open. It fades in slowly, so a
// short request shows almost nothing, and it goes by itself after 45 s.
class LayerWaiting : public ColorLayer {
public:
    // Not counted: any number of shows is undone by one hide. An overlay whose scene was replaced still counts as
    // shown, unseen, until the next hide.
    static void showWaiting();
    static void hideWaiting();
    static bool isShown();

    static LayerWaiting* create() { return make<LayerWaiting>(); }
    bool init() override;
    void onEnter() override;

private:
    void initUI();
    static void timerKillWaiting() { hideWaiting(); }

    Node* spinner_ = nullptr;
};

} // namespace orvane
