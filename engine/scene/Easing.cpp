/*
 * Maps the progress of an action onto a curve. `applyEase` picks an ease-in function and uses it
 * as it is, or through `out` or `inOut`, which mirror it. The results start at 0 and end at 1, but
 * the Back curves leave that range in between.
 */
#include "engine/scene/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Each curve is written once, as its ease-in; the other two forms are reflections of it.
using Curve = float (*)(float);

float sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float quad(float t) {
    return t * t;
}

float quart(float t) {
    return t * t * t * t;
}

float quint(float t) {
    return t * t * t * t * t;
}

float back(float t) {
    // Swings a tenth of the way past the start.
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The curve turned by half a turn: for `quad` at 0.25 this is 1 - 0.5625 = 0.4375.
float out(Curve in, float t) {
    return 1 - in(1 - t);
}

// Two half-size copies meet at 0.5: `quad` gives 0.125 at 0.25 and 0.875 at 0.75.
float inOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float applyEase(Ease curve, float progress) {
    // The ends are returned exactly, free of rounding in the curves.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (curve) {
    case Ease::Linear: break;
    case Ease::SineIn: return sine(progress);
    case Ease::SineOut: return out(sine, progress);
    case Ease::SineInOut: return inOut(sine, progress);
    case Ease::QuadIn: return quad(progress);
    case Ease::QuadOut: return out(quad, progress);
    case Ease::QuadInOut: return inOut(quad, progress);
    case Ease::QuartIn: return quart(progress);
    case Ease::QuartOut: return out(quart, progress);
    case Ease::QuartInOut: return inOut(quart, progress);
    case Ease::QuintIn: return quint(progress);
    case Ease::QuintOut: return out(quint, progress);
    case Ease::QuintInOut: return inOut(quint, progress);
    case Ease::BackIn: return back(progress);
    case Ease::BackOut: return out(back, progress);
    case Ease::BackInOut: return inOut(back, progress);
    }
    return progress;
}

} // namespace engine
