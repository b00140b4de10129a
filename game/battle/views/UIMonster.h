#pragma once

#include "game/battle/views/UIFighter.h"

namespace engine {
class PhysicsBody;
}

namespace orvane {

class AbstractSkill;
class Monster;
struct HarmParam;

// A monster on the field, which owns it: it walks as its body moves, flinches at a tap, shows the damage it has taken
// and dies.
class UIMonster : public UIFighter {
public:
    static UIMonster* create(Monster* monster) { return make<UIMonster>(monster); }
    explicit UIMonster(Monster* monster);

    Monster* getMonster() const { return monster_; }
    // The monster's place in the wave, from 1; the view is named after it.
    int getMonsterId() const { return monsterId_; }
    void setMonsterId(int id);
    PhysicsBody* getBody() const { return body_; }
    // True until the death animation has ended.
    bool isLiving() const { return living_; }
    float getDamagePercent() const;

    void onAttacked(const AbstractSkill& skill, const HarmParam& hit);
    void die();
    // Turns the figure the way it has moved since the last call.
    void fixMoveDirection();
    void placeAt(Vec2 position);

private:
    void addGauge(Vec2 position);
    void walk();
    void flinch();
    void onAttackedEnd();
    void onDead() { living_ = false; }
    void showNumber(const HarmParam& hit);
    bool isWalkingUp() const { return direction_.y >= 0; }

    RefPtr<Monster> monster_;
    int monsterId_ = 0;
    PhysicsBody* body_ = nullptr;
    LoadingBar* gauge_ = nullptr;
    Node* numbers_ = nullptr;
    Vec2 lastPosition_;
    Vec2 direction_;
    Vec2 heldVelocity_; // while it flinches
    bool flinching_ = false;
    bool living_ = true;
};

} // namespace orvane
