#include "engine/core/Geometry.h"

namespace engine {

Affine Affine::from(Vec2 position, float degrees, Vec2 scale) {
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Size extent{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                      std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
    return {apply(rect.center()) - extent.center(), extent};
}

Affine Affine::inverse() const {
    const float determinant = a * d - b * c;
    // Nothing lies inside a node that is scaled to zero, so every point is sent far away.
    constexpr float kFarAway = -1e9f;
    if (determinant == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
