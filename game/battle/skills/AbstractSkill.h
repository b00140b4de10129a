#pragma once

#include "game/battle/skills/SkillResultParam.h"
#include "game/framework/utils/Masked.h"

namespace orvane {

class RowData;

// The base of every skill: its table row and four kinds, the critical roll, and the record of its last strike.
// The role records own their skills.
class AbstractSkill : public engine::Ref {
public:
    // The numbers of these four are those of the SKILL table.
    enum class SKILL_TYPE { None, Passive, Active, Click, Normal, Auto };
    enum class TARGET_TYPE { None, Crystal, AllHeroes, Self, Bonus };
    enum class SKILL_EFFECT_TYPE { None, PassiveBonus, NormalAttack, AutoTaps };
    enum class SKILL_VALUE_TYPE {
        None,
        Damage,
        SubInterval,
        CritProb,
        CritRatio,
        TransDamage,
        CoinNormal,
        CoinElite,
        CoinAll,
    };

    // Null, like every create() from an id, when the table has no such row.
    static AbstractSkill* create(int skillId) { return engine::make<AbstractSkill>(skillId); }
    virtual bool init(int skillId);

    // The id of its SKILL row; of its ROLEBASE row for a hero's attack and the automatic taps.
    int getSkillId() const { return skillId_; }
    const RowData* getRow() const { return row_; }
    bool getIsOpened() const { return opened_; }
    void setIsOpened(bool opened) { opened_ = opened; }
    RoleBase* getAttacker() const { return attacker_; }
    void setAttacker(RoleBase* attacker) { attacker_ = attacker; }

    SKILL_TYPE getSkillType() const { return type_; }
    void setSkillType(SKILL_TYPE type) { type_ = type; }
    TARGET_TYPE getSkillTargetType() const { return targetType_; }
    void setSkillTargetType(TARGET_TYPE type) { targetType_ = type; }
    SKILL_EFFECT_TYPE getSkillEffectType() const { return effectType_; }
    void setSkillEffectType(SKILL_EFFECT_TYPE type) { effectType_ = type; }
    SKILL_VALUE_TYPE getSkillValueType() const { return valueType_; }
    void setSkillValueType(SKILL_VALUE_TYPE type) { valueType_ = type; }
    // Compares the four kinds only, not whether the skill is opened.
    bool checkSkill(SKILL_TYPE type, TARGET_TYPE target, SKILL_EFFECT_TYPE effect, SKILL_VALUE_TYPE value) const;

    float getBaseValue() const { return baseValue_; }
    float calcSkillEffectValue(int level) const;

    // Deals the damage and records it; false when there is nothing to show.
    virtual bool onAttack() { return true; }
    const SkillResultParam& getResult() const { return result_; }

    // One roll: the factor on the damage, 1 when the hit is not critical.
    float calcCritMultiple() const;
    // A negative amount takes a bonus back.
    void addCritClickByActiveSkill(float chance) { clickCritBonus_ += chance; }
    void addCritNormalByActiveSkill(float chance) { normalCritBonus_ += chance; }
    void addCritRatioClickByActiveSkill(float factor) { clickCritRatioBonus_ += factor; }

protected:
    // For the skills that come from a role's row instead of a SKILL row.
    bool initFromRoleRow(int templateId, SKILL_TYPE type, SKILL_EFFECT_TYPE effect);
    // Starts the result anew with one hit, after its critical roll.
    const HarmParam& recordHit(Monster* target, const ValueUnit& damage);
    void dealHits() const;

    SkillResultParam result_;
    std::vector<int> effectIds_;
    // In seconds.
    Masked<float> duration_;
    Masked<float> durationLeft_;
    Masked<float> coolDown_;
    Masked<float> coolDownLeft_;

private:
    float critChance() const;

    bool opened_ = false;
    SKILL_TYPE type_ = SKILL_TYPE::None;
    TARGET_TYPE targetType_ = TARGET_TYPE::None;
    SKILL_EFFECT_TYPE effectType_ = SKILL_EFFECT_TYPE::None;
    SKILL_VALUE_TYPE valueType_ = SKILL_VALUE_TYPE::None;
    const RowData* row_ = nullptr;
    int skillId_ = -1;
    Masked<float> baseValue_;
    Masked<int> levelValue_;
    RoleBase* attacker_ = nullptr;
    float clickCritBonus_ = 0;
    float normalCritBonus_ = 0;
    float clickCritRatioBonus_ = 0;
};

} // namespace orvane
