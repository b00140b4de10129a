#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

// A change of one node over time, built with the functions of Actions.h and owned by the runner while it plays.
// An action plays on one node at a time.
class Action : public Ref {
public:
    // Seconds; infinite for an endless repeat.
    double getDuration() const { return duration_; }
    // Whether `time` is the end, allowing for the rounding in a sum of frame times.
    bool isOverAt(double time) const { return time >= duration_ - kTolerance; }

    // Reads what the action starts from. Called before each playing.
    virtual void start(Node& target) = 0;
    // Shows the state `time` seconds after the start. The last call of a playing has exactly the duration.
    virtual void seek(Node& target, double time) = 0;
    // Seeks to `time` or, when that is past it, to the end; true at the end.
    bool playTo(Node& target, double time);

protected:
    explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}

private:
    static constexpr double kTolerance = 1e-5;

    double duration_;
};

} // namespace engine
