#pragma once

#include "game/battle/views/SpineAnimation.h"

namespace orvane {

// The base of the crystal's, the heroes' and the monsters' views: a box that stands on its position.
class UIFighter : public Node {
public:
    // Replaces what the actor plays, or queues after it. Null for a view without an actor.
    TrackEntry* playAction(std::string_view name, bool loop) {
        return actor_ ? &actor_->setAnimation(name, loop) : nullptr;
    }
    TrackEntry* addAction(std::string_view name, bool loop) {
        return actor_ ? &actor_->addAnimation(name, loop) : nullptr;
    }
    const SpineAnimation* getActor() const { return actor_; }

protected:
    static constexpr int kActorZ = 2;

    UIFighter() { setAnchorPoint(anchor::kBottom); }

    void addActor(ROLE_TYPE role, int resId) {
        actor_ = SpineAnimation::createFighterWithResId(role, resId);
        actor_->setPosition(getContentSize().at(anchor::kBottom));
        addChild(actor_, kActorZ);
    }

    SpineAnimation* actor_ = nullptr;
};

} // namespace orvane
