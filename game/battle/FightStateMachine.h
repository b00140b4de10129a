#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class LayerFighter;
class State;

// The heartbeat of a running wave: every frame it lets the current State work and then the fight layer, its owner.
class FightStateMachine : public engine::Ref {
public:
    static FightStateMachine* create() { return engine::make<FightStateMachine>(); }
    ~FightStateMachine() override;

    void setView(LayerFighter* view) { view_ = view; }
    void start();
    void finish();
    // The tutorial holds the striking with these; the clocks run on.
    void wait();
    void resume();

private:
    void execute(float seconds);
    void onStateChanged(State* state);

    engine::RefPtr<State> state_;
    LayerFighter* view_ = nullptr;
};

} // namespace orvane
