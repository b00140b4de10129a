#pragma once

#include "game/player/heroes/HeroScreen.h"

namespace orvane {

// The first step of recruiting for a slot: the choice between a random skin and each of the others.
class RecruitMainLayer : public HeroScreen {
public:
    static RecruitMainLayer* create(ROLE_BASE_TYPE slot) { return make<RecruitMainLayer>(slot); }
    explicit RecruitMainLayer(ROLE_BASE_TYPE slot) : HeroScreen(slot) {}
    bool init() override;

private:
    void addCards(ScrollView* view);
    // kNoSkin draws a free one.
    void openRecruit(ROLE_APPEND_TYPE skin);
};

} // namespace orvane
