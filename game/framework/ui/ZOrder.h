#pragma once

#include <limits>

// Z-orders on the running scene.
namespace orvane::zorder {

constexpr int kPopup = 999;                               // message boxes, toasts and tooltips
constexpr int kTopmost = std::numeric_limits<int>::max(); // the busy overlay and the tutorial

} // namespace orvane::zorder
