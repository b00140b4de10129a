#pragma once

#include "game/player/heroes/HeroScreen.h"
#include "game/player/heroes/HeroWidgets.h"

namespace orvane {

enum class BTN_ROLE_INFO_TAG { Back, Change, Random, Recruit };

// The second step of recruiting: one skin in full with the slot's skills and price, and the button that sends the
// request. The server alone decides on it; the hero list shows the outcome.
class RecruitLayer : public HeroScreen {
public:
    static RecruitLayer* create(ROLE_APPEND_TYPE skin, ROLE_BASE_TYPE slot) { return make<RecruitLayer>(skin, slot); }
    RecruitLayer(ROLE_APPEND_TYPE skin, ROLE_BASE_TYPE slot) : HeroScreen(slot), skin_(skin) {}
    bool init() override;

private:
    void initButtons();
    void updateUI();
    void showSkills(const std::string& skinName);
    void btnClick(BTN_ROLE_INFO_TAG tag);

    ROLE_APPEND_TYPE skin_;
    Text* title_ = nullptr;
    Text* name_ = nullptr;
    Text* description_ = nullptr;
    ImageView* portrait_ = nullptr;
    SkillButtons skillButtons_{};
};

} // namespace orvane
