#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/Observer.h"

#include <vector>

namespace orvane {

class SkillItem;

// The bar of the crystal's seven skills, owned by the fight layer. A skill is cast by dragging its button up; the other
// buttons make room and follow as if on springs.
class LayerSkill : public Layer, public Observer {
public:
    static LayerSkill* create() { return make<LayerSkill>(); }
    bool init() override;

    void updateSelf(const ObserverEvent& event) override;
    // Casts the dragged button, if there is one.
    void onSkillReleased();

private:
    void addButtons();
    void onSkillFinished(int skillId);

    void enableClick();
    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    SkillItem* checkHit(Vec2 world) const;

    void onClickEnter();
    void onClickMove(const Touch& touch);
    void onClickMoveEnter(SkillItem* entered);
    void onClickExit();
    void shoot(SkillItem* button);
    static void doSkill(const SkillItem& button);
    void backDown(SkillItem* button);
    std::vector<SkillItem*> buttonsAtRest() const;

    Node* panel_ = nullptr;
    std::vector<SkillItem*> buttons_;
    SkillItem* dragged_ = nullptr;   // null again once it is cast, for the rest of that touch
    std::vector<SkillItem*> flying_; // cast, and not yet back in place
};

} // namespace orvane
