#include "engine/scene/ActionRunner.h"

#include "engine/scene/Node.h"

namespace engine {

void ActionRunner::add(Node& target, Action& action, int tag) {
    ++target.actionCount_;
    playing_.push_back({&target, &action, tag});
}

void ActionRunner::stop(const Node& target, const Action* action) {
    for (Playing& playing : playing_)
        if (playing.target == &target && playing.action == action) finish(playing);
}

void ActionRunner::stopAll(const Node& target) {
    for (Playing& playing : playing_)
        if (playing.target == &target) finish(playing);
}

Action* ActionRunner::find(const Node& target, int tag) const {
    for (const Playing& playing : playing_)
        if (playing.target == &target && playing.tag == tag) return playing.action;
    return nullptr;
}

void ActionRunner::step(float seconds) {
    // By index, because callbacks may start more actions; those wait for the next step.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        if (!playing_[i].target || !playing_[i].target->isActive()) continue;
        const RefPtr<Node> target = playing_[i].target;
        Action& action = *playing_[i].action;
        if (!std::exchange(playing_[i].started, true)) action.start(*target);
        playing_[i].time += seconds;
        if (action.playTo(*target, playing_[i].time)) finish(playing_[i]);
    }
    dropFinished();
}

void ActionRunner::finish(Playing& playing) {
    if (Node* target = std::exchange(playing.target, nullptr)) --target->actionCount_;
}

void ActionRunner::dropFinished() {
    // The actions die with the frame rather than in mid-erase: what they captured may stop other actions as it dies.
    std::erase_if(playing_, [](const Playing& playing) {
        if (playing.target) return false;
        playing.action->retain();
        playing.action->autorelease();
        return true;
    });
}

} // namespace engine
