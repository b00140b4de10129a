#include "game/battle/skills/ActiveSkillEffects.h"

#include "game/battle/FightModel.h"
#include "game/battle/skills/AutoSkill.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/NormalSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/player/heroes/RoleBase.h"

namespace orvane {
namespace {

// Gives a bonus at the cast and takes back the same amount, however the crystal has grown meanwhile.
class LastingBonus : public AST_Base {
public:
    using AST_Base::AST_Base;

    bool onAttack(SkillResultParam&) final {
        if (given_) return false;
        given_ = value();
        give(*given_);
        return true;
    }

    void onAttackEnd() final { takeBack(std::exchange(given_, std::nullopt).value_or(0)); }

protected:
    virtual void give(float amount) = 0;
    virtual void takeBack(float amount) { give(-amount); }

private:
    std::optional<float> given_;
};

// Extra automatic taps.
class AST_99001 : public LastingBonus {
public:
    using LastingBonus::LastingBonus;

private:
    void give(float taps) override {
        if (AutoSkill* autoTap = getAutoSkill()) autoTap->modifyAtkTimesByActiveSkill(static_cast<int>(taps));
    }
    void takeBack(float) override { give(0); }
};

// Strikes every monster with a multiple of the tap's damage.
class AST_99002 : public AST_Base {
public:
    using AST_Base::AST_Base;

    bool onAttack(SkillResultParam& result) override {
        if (!isWaveInReach()) return false;
        ClickSkill* tap = getClickSkill();
        const ValueUnit damage = tap ? tap->getClickDmg() * parent_->getBaseValue() : ValueUnit{};
        for (Monster* monster : FightModel::getInstance()->getAllValidMonster())
            result.hits.push_back({.target = monster, .damage = damage, .skillHit = true});
        return true;
    }

private:
    // A cast between two waves waits until all of the next one has landed; it would be spent on nobody.
    static bool isWaveInReach() {
        const FightModel* fight = FightModel::getInstance();
        const auto isLanding = [](const Monster* monster) { return monster->isAlive() && !monster->isValid(); };
        return !fight->isAllMonsterDead() && std::ranges::none_of(fight->getAllMonster(), isLanding);
    }
};

// Raises the tap's critical chance.
class AST_99003 : public LastingBonus {
public:
    using LastingBonus::LastingBonus;

private:
    void give(float chance) override {
        if (ClickSkill* tap = getClickSkill()) tap->addCritClickByActiveSkill(chance);
    }
};

// Raises the critical chance of the heroes that are open at the cast.
class AST_99004 : public LastingBonus {
public:
    using LastingBonus::LastingBonus;

private:
    void give(float chance) override {
        for (NormalSkill* attack : getNormalSkill()) {
            attack->addCritNormalByActiveSkill(chance);
            raised_.emplace_back(attack);
        }
    }
    void takeBack(float chance) override {
        for (NormalSkill* attack : std::exchange(raised_, {}))
            attack->addCritNormalByActiveSkill(-chance);
    }

    std::vector<engine::RefPtr<NormalSkill>> raised_;
};

// Shortens the heroes' intervals, anew in every frame, so that it also reaches a hero recruited meanwhile.
class AST_99005 : public AST_Base {
public:
    using AST_Base::AST_Base;

    bool onAttack(SkillResultParam&) override {
        reduceIntervals(value());
        return true;
    }
    void onAttackEnd() override { reduceIntervals(0); }

private:
    static void reduceIntervals(float share) {
        for (NormalSkill* attack : getNormalSkill())
            attack->modifyCDByActiveSkill(share);
    }
};

// Every tap earns gold.
class AST_99006 : public LastingBonus {
public:
    using LastingBonus::LastingBonus;

private:
    void give(float gold) override {
        if (ClickSkill* tap = getClickSkill()) tap->addGoldByActiveSkill(static_cast<int>(gold));
    }
    void takeBack(float) override { give(0); }
};

// Raises the tap's critical multiplier.
class AST_99007 : public LastingBonus {
public:
    using LastingBonus::LastingBonus;

private:
    void give(float factor) override {
        if (ClickSkill* tap = getClickSkill()) tap->addCritRatioClickByActiveSkill(factor);
    }
};

} // namespace

float AST_Base::value() const {
    return parent_->calcSkillEffectValue(parent_->getAttacker()->getLevel());
}

AST_Base* createActiveSkillBase(const AbstractSkill* parent) {
    switch (parent->getSkillId()) {
    case 99001: return engine::make<AST_99001>(parent);
    case 99002: return engine::make<AST_99002>(parent);
    case 99003: return engine::make<AST_99003>(parent);
    case 99004: return engine::make<AST_99004>(parent);
    case 99005: return engine::make<AST_99005>(parent);
    case 99006: return engine::make<AST_99006>(parent);
    case 99007: return engine::make<AST_99007>(parent);
    default: return nullptr;
    }
}

} // namespace orvane
