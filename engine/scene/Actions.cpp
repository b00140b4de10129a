/*
 * Builds changes of a node out of small actions. A Change reads the node in `start` and applies a
 * progress in `seek`; the other classes wrap actions and pass time on to them. Sequence, Spawn and
 * Repeat use `playTo`, so a part ends on its exact duration even when a frame runs past it, while
 * Eased uses `seek`, which lets a curve overshoot. As values are read in `start`, a step of a
 * sequence goes on from where the earlier ones left the node.
 */
#include "engine/scene/Actions.h"

#include "engine/scene/Node.h"

#include <limits>
#include <optional>

namespace engine::act {
namespace {

using Actions = std::vector<RefPtr<Action>>;

// Dropping nulls lets a caller pass null for a step that is not wanted.
Actions withoutNulls(const std::vector<Action*>& actions) {
    Actions kept(actions.begin(), actions.end());
    std::erase(kept, nullptr);
    return kept;
}

class Sequence : public Action {
public:
    Sequence(double duration, Actions steps) : Action(duration), steps_(std::move(steps)) {}

    void start(Node&) override {
        current_ = 0;
        currentBegan_ = 0;
        currentStarted_ = false;
    }

    // One frame may finish several steps. With steps of 0.2 s and 1 s and `time` at 0.25, the
    // first ends at exactly 0.2, and the second starts in the same call and gets 0.05.
    void seek(Node& target, double time) override {
        for (; current_ < steps_.size(); ++current_) {
            Action& step = *steps_[current_];
            if (!std::exchange(currentStarted_, true)) step.start(target);
            if (!step.playTo(target, time - currentBegan_)) return;
            currentBegan_ += step.getDuration();
            currentStarted_ = false;
        }
    }

private:
    Actions steps_;
    std::size_t current_ = 0;
    double currentBegan_ = 0;
    bool currentStarted_ = false;
};

class Spawn : public Action {
public:
    Spawn(double duration, const Actions& parts) : Action(duration) {
        for (Action* part : parts)
            parts_.push_back({part});
    }

    void start(Node& target) override {
        for (Part& part : parts_) {
            part.over = false;
            part.action->start(target);
        }
    }

    void seek(Node& target, double time) override {
        // A part that is over is not played again, so a callback in a short part runs once while
        // longer parts go on.
        for (Part& part : parts_)
            if (!part.over) part.over = part.action->playTo(target, time);
    }

private:
    struct Part {
        RefPtr<Action> action;
        bool over = false;
    };

    std::vector<Part> parts_;
};

class Repeat : public Action {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    // Endless is a case of its own: for an instant action, 0 times infinity is NaN, which Action
    // turns into a duration of 0, and the repeat would end at its first step.
    Repeat(Action* action, double times)
        : Action(times == kEndless ? kEndless : action->getDuration() * times), action_(action), times_(times) {}

    void start(Node& target) override {
        round_ = 0;
        action_->start(target);
    }

    void seek(Node& target, double time) override {
        const double length = action_->getDuration();
        // Round 0 takes `time` as it is, since 0 times an infinite length would be NaN. With a
        // length of 0.5 and `time` at 1.2, rounds 0 and 1 get 1.2 and 0.7 and end, and round 2
        // gets 0.2.
        while (round_ < times_ && action_->playTo(target, round_ > 0 ? time - round_ * length : time)) {
            ++round_;
            // Starting afresh makes a relative change such as `moveBy` go on from where the last
            // round ended.
            action_->start(target);
            // Something instant that is repeated for ever happens once a frame.
            if (length == 0 && times_ == kEndless) return;
        }
    }

private:
    RefPtr<Action> action_;
    double times_;
    double round_ = 0;
};

class Eased : public Action {
public:
    Eased(Ease curve, Action* action) : Action(action->getDuration()), curve_(curve), action_(action) {}

    void start(Node& target) override { action_->start(target); }

    // Bends the time, not the result: QuadIn on a 2 s action at 1 s seeks to 2 * 0.25 = 0.5 s. The
    // Back curves give times below 0 or past the length, so the inner action must bear both. The
    // end skips the curve, which also avoids 0 / 0 for an instant action.
    void seek(Node& target, double time) override {
        const double length = getDuration();
        action_->seek(target, time < length ? length * applyEase(curve_, static_cast<float>(time / length)) : length);
    }

private:
    Ease curve_;
    RefPtr<Action> action_;
};

// A change by progress. `begin` looks at the node and returns the function that applies a progress to it.
template <class Begin>
class Change : public Action {
public:
    Change(float seconds, Begin begin) : Action(seconds), begin_(std::move(begin)) {}

    // `emplace` builds a new function for each playing, with no need for closures to be
    // assignable.
    void start(Node& target) override { apply_.emplace(begin_(target)); }
    // Needs `start` first, as `apply_` is empty until then. An instant change goes straight to
    // progress 1.
    void seek(Node&, double time) override {
        (*apply_)(getDuration() > 0 ? static_cast<float>(time / getDuration()) : 1);
    }

private:
    Begin begin_;
    std::optional<std::invoke_result_t<Begin&, Node&>> apply_;
};

template <class Begin>
Action* change(float seconds, Begin begin) {
    return make<Change<Begin>>(seconds, std::move(begin));
}

// With a duration of 0 the first `playTo` is also the last, so the effect happens once per
// playing.
Action* instant(auto effect) {
    return change(0, [effect](Node& node) { return [&node, effect](float) { effect(node); }; });
}

// Moves the node along `path`, the offset from the start by progress, on top of whatever else moves it meanwhile.
auto follow(Node& node, auto path) {
    // Whatever moved the node since the last call is added to `start`. With two moves by (100, 0)
    // and (0, 50), both halfway, the first sets (50, 0); the second sees that shift and sets (50,
    // 25).
    return [&node, path, start = node.getPosition(), last = node.getPosition()](float progress) mutable {
        start += node.getPosition() - last;
        last = start + path(progress);
        node.setPosition(last);
    };
}

auto line(Vec2 offset) {
    return [offset](float t) { return offset * t; };
}

// A cubic Bezier curve whose first point is zero, so its term drops out. At t = 0.5 the weights
// are 0.375, 0.375 and 0.125.
auto curve(Vec2 control1, Vec2 control2, Vec2 end) {
    return [=](float t) {
        const float rest = 1 - t;
        return control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) + end * (t * t * t);
    };
}

auto scaling(Node& node, Vec2 to) {
    return [&node, to, from = Vec2{node.getScaleX(), node.getScaleY()}](float t) {
        node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

// Both skews turn by the same angle, so a difference between them is kept.
auto turning(Node& node, float degrees) {
    return [&node, degrees, x = node.getRotationSkewX(), y = node.getRotationSkewY()](float t) {
        node.setRotationSkewX(x + degrees * t);
        node.setRotationSkewY(y + degrees * t);
    };
}

// From 200 to 100 at t = 0.25 gives 175. The clamp is for eased progress outside 0 to 1: from 100
// to 0 at t = 1.1 would give -10.
int mixChannel(int from, int to, float t) {
    return std::clamp<int>(from + static_cast<int>(std::lround(static_cast<float>(to - from) * t)), 0, kOpaque);
}

} // namespace

Action* sequence(const std::vector<Action*>& steps) {
    Actions kept = withoutNulls(steps);
    double total = 0;
    for (const Action* step : kept)
        total += step->getDuration();
    return make<Sequence>(total, std::move(kept));
}

Action* spawn(const std::vector<Action*>& parts) {
    const Actions kept = withoutNulls(parts);
    double longest = 0;
    for (const Action* part : kept)
        longest = std::max(longest, part->getDuration());
    return make<Spawn>(longest, kept);
}

// Unlike `sequence` and `spawn`, this takes no null, because the duration of `action` is read at
// once.
Action* repeat(Action* action, int times) {
    return make<Repeat>(action, times);
}

Action* forever(Action* action) {
    return make<Repeat>(action, Repeat::kEndless);
}

Action* ease(Ease curve, Action* action) {
    return make<Eased>(curve, action);
}

Action* tween(float seconds, std::function<void(float)> apply) {
    // The reference points into the closure that Change keeps as `begin_`, so it holds for as long
    // as the action lives.
    return change(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

Action* delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action* call(std::function<void()> callback) {
    return tween(0, [callback = std::move(callback)](float) {
        if (callback) callback();
    });
}

Action* removeSelf() {
    // The runner holds a reference to the node during its step, so the node outlives its own
    // removal here.
    return instant([](Node& node) { node.removeFromParent(); });
}

Action* show() {
    return instant([](Node& node) { node.setVisible(true); });
}

Action* hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

Action* place(Vec2 position) {
    return instant([position](Node& node) { node.setPosition(position); });
}

Action* moveTo(float seconds, Vec2 position) {
    // The offset is fixed at the start, so if something else moves the node meanwhile, it ends
    // away from `position` by that much.
    return change(seconds, [position](Node& node) { return follow(node, line(position - node.getPosition())); });
}

Action* moveBy(float seconds, Vec2 offset) {
    return change(seconds, [offset](Node& node) { return follow(node, line(offset)); });
}

Action* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return change(seconds, [=](Node& node) {
        const Vec2 start = node.getPosition();
        // `follow` wants offsets, so the points are taken relative to the start.
        return follow(node, curve(control1 - start, control2 - start, end - start));
    });
}

Action* scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY) {
    return change(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* rotateTo(float seconds, float degrees) {
    constexpr float kFullTurn = 360;
    // The remainder lies between -180 and 180: from 350 to 10 degrees the difference of -340
    // becomes a turn of 20.
    return change(seconds,
                  [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), kFullTurn)); });
}

Action* rotateBy(float seconds, float degrees) {
    return change(seconds, [degrees](Node& node) { return turning(node, degrees); });
}

Action* fadeTo(float seconds, int opacity) {
    // Opacity is set outright, not added up, so of two fades at once the one played later in the
    // frame wins.
    return change(seconds, [opacity](Node& node) {
        return [&node, opacity, from = node.getOpacity()](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
    });
}

Action* fadeIn(float seconds) {
    return fadeTo(seconds, kOpaque);
}

Action* fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color to) {
    return change(seconds, [to](Node& node) {
        return [&node, to, from = node.getColor()](float t) {
            node.setColor({mixChannel(from.r, to.r, t), mixChannel(from.g, to.g, t), mixChannel(from.b, to.b, t)});
        };
    });
}

} // namespace engine::act
