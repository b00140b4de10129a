#include "engine/scene/RadialProgress.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

#include <array>

namespace engine {
namespace {

constexpr float kFullTurn = 360;
// Each eighth of the turn meets just one side of the picture, so one triangle covers it.
constexpr float kEighthTurn = kFullTurn / 8;

// Where a clock hand at that angle leaves the unit square.
Vec2 pointOnBorder(float degrees) {
    const Vec2 hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
    return anchor::kCenter + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

RadialProgress::RadialProgress(std::string_view path)
    : texture_(Director::getInstance()->getTextureCache().load(path)) {
    setAnchorPoint(anchor::kCenter);
    if (texture_) Node::setContentSize(texture_->getSize() * (1 / Director::getInstance()->getContentScaleFactor()));
}

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
    if (!texture_) return;
    const auto vertex = [this](Vec2 fraction) {
        return MeshVertex{getContentSize().at(fraction), texture_->getSize().at({fraction.x, 1 - fraction.y})};
    };
    const float sweep = kFullTurn * percentage_ / 100;
    const float direction = reversed_ ? -1 : 1;
    for (float from = 0; from < sweep; from += kEighthTurn) {
        const float to = std::min(from + kEighthTurn, sweep);
        const std::array triangle{vertex(anchor::kCenter), vertex(pointOnBorder(direction * from)),
                                  vertex(pointOnBorder(direction * to))};
        renderer.drawTriangles(*texture_, triangle, state.transform, state.tint);
    }
}

} // namespace engine
