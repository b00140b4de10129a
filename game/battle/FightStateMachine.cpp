/*
 * Runs one State at a time: start installs StateStart and schedules execute, a State passes its
 * successor to onStateChanged, and finish drops both state and schedule. The view is updated even
 * in the frame in which the state has ended the fight.
 */
#include "game/battle/FightStateMachine.h"

#include "game/battle/FightStates.h"
#include "game/battle/LayerFighter.h"

namespace orvane {

FightStateMachine::~FightStateMachine() {
    scheduler().unscheduleAll(this);
}

void FightStateMachine::start() {
    // Drops an earlier run, so that a restart begins anew from StateStart.
    finish();
    onStateChanged(make<StateStart>([this](State* next) { onStateChanged(next); }));
    scheduler().schedule(this, "FightStateMachine::execute", [this](float seconds) { execute(seconds); });
}

void FightStateMachine::finish() {
    scheduler().unscheduleAll(this);
    state_.reset();
}

void FightStateMachine::wait() {
    if (state_) state_->wait();
}

void FightStateMachine::resume() {
    if (state_) state_->resume();
}

void FightStateMachine::execute(float seconds) {
    // Held here because a state ends the fight, and with it itself, from inside its update.
    if (const RefPtr<State> state = state_) state->update(seconds);
    if (view_) view_->update(seconds);
}

void FightStateMachine::onStateChanged(State* state) {
    state_ = state;
    if (state) state->setView(view_);
}

} // namespace orvane
