#pragma once

#include "engine/scene/Action.h"

#include <vector>

namespace engine {

// Plays the actions of all nodes, in the order they were started. Owned by the director; nodes talk to it.
class ActionRunner {
public:
    void add(Node& target, Action& action, int tag);
    void stop(const Node& target, const Action* action);
    void stopAll(const Node& target);
    Action* find(const Node& target, int tag) const;

    void step(float seconds);

private:
    struct Playing {
        // Null once the action is over or stopped.
        Node* target;
        RefPtr<Action> action;
        int tag;
        double time = 0;
        bool started = false;
    };

    static void finish(Playing& playing);
    void dropFinished();

    std::vector<Playing> playing_;
};

} // namespace engine
