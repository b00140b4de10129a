#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace orvane {

class AbstractSkill;
class LayerFighter;

// One phase of a fight, owned by FightStateMachine until it finishes and hands over its successor.
class State : public engine::Ref {
public:
    using ChangeCallback = std::function<void(State* next)>;

    explicit State(ChangeCallback onChange) : onChange_(std::move(onChange)) {}

    virtual void update(float seconds) = 0;
    void setView(LayerFighter* view) { view_ = view; }
    void wait() { waiting_ = true; }
    void resume() { waiting_ = false; }
    // Leaves the machine idle.
    void finish() { onChange_(nullptr); }

protected:
    template <class Next>
    void handOverTo() {
        onChange_(engine::make<Next>(onChange_));
    }

    LayerFighter* view_ = nullptr;
    bool waiting_ = false;
    bool done_ = false;

private:
    ChangeCallback onChange_;
};

// Two frames before the striking begins. Boss and arena fights start without running skill effects.
class StateStart : public State {
public:
    using State::State;
    void update(float seconds) override;
};

// Lets every ready skill strike, runs the skills' clocks, and ends the fight when the field is clear.
class StateAttack : public State {
public:
    using State::State;
    void update(float seconds) override;
    // Has the fight layer show the last frame's strikes.
    void updateUI();

private:
    void onAttack();
    void strike();
    static void onDecreaseCD(float seconds);

    std::vector<AbstractSkill*> strikes_; // a member only to keep its memory
};

// Two frames after the striking.
class StateEnd : public State {
public:
    using State::State;
    void update(float seconds) override;
};

// Chooses between another round of strikes and the end.
class StateAttackEnd : public State {
public:
    using State::State;
    void update(float seconds) override;
};

} // namespace orvane
