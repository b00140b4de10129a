#pragma once

#include "game/social/guide/GuideOverlay.h"

namespace orvane {

// The tutorial's pointer: it marks a zone, lets touches through there alone, and moves the tutorial on when the zone
// has been tapped. The pointer at the skill bar waits for the skill to be cast instead.
class GuideLayer final : public GuideOverlay {
public:
    static GuideLayer* create(const std::string& canvName, int talkId, bool isForced, GUIDE_ANI_TYPE marker) {
        return make<GuideLayer>(canvName, talkId, isForced, marker);
    }
    GuideLayer(const std::string& canvName, int talkId, bool isForced, GUIDE_ANI_TYPE marker);

private:
    void addSpotlight();
    bool onTouchBegan(const Touch& touch);
    void onTouchEnded(const Touch& touch);
    bool isInZone(const Touch& touch) const;
    void checkSkillIn(float seconds);
    void leave();

    bool teachesSkill_;
    Node* maskImage_;
    TouchListener* listener_ = nullptr;
    bool beganInZone_ = false;
};

} // namespace orvane
