/*
 * Builds a hero's square view, playing its waiting animation, and enlarges and tints the figure on
 * request. Type 0 stands for no hero: such a view gets no name, size or actor, and showHighlight
 * leaves it alone.
 */
#include "game/battle/views/UIOrvane.h"

namespace orvane {
namespace {

constexpr int kNoFigure = 0;
constexpr int kCancer = 4;
constexpr int kVirgo = 6;
constexpr float kBroadWidth = 140;
constexpr float kHighlightScale = 1.15f;
constexpr Color kHighlightColor{255, 232, 150};

} // namespace

UIOrvane::UIOrvane(int type, int resId) : type_(type) {
    if (type == kNoFigure) return;
    const float side = type == kCancer || type == kVirgo ? kBroadWidth : kUsualWidth;
    setName("Hero_" + std::to_string(type));
    setContentSize({side, side});
    addActor(ROLE_TYPE::Hero, resId);
    playAction("wait", true);
}

void UIOrvane::showHighlight(bool on) {
    if (!actor_) return;
    actor_->setScale(on ? kHighlightScale : 1);
    actor_->setColor(on ? kHighlightColor : colors::kWhite);
}

} // namespace orvane
