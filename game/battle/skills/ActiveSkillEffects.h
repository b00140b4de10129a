#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class AbstractSkill;
struct SkillResultParam;

// What one active skill does. Owned by that skill, its parent.
class AST_Base : public engine::Ref {
public:
    explicit AST_Base(const AbstractSkill* parent) : parent_(parent) {}

    // Called in every frame of the fight from the cast until the duration is over; false when it did nothing.
    virtual bool onAttack(SkillResultParam& result) = 0;
    // Takes back what the skill gave.
    virtual void onAttackEnd() {}

protected:
    // The skill's value at the crystal's level.
    float value() const;

    const AbstractSkill* parent_;
};

// The effect that belongs to the skill's id; null when there is none.
AST_Base* createActiveSkillBase(const AbstractSkill* parent);

} // namespace orvane
