#pragma once

#include "game/battle/skills/AbstractSkill.h"
#include "game/player/heroes/RoleAppend.h"
#include "game/player/heroes/RoleBase.h"

namespace orvane {

class NormalSkill;
class PassiveSkill;

// One of the twelve heroes. It is closed until recruited; then it wears a skin and equipment, attacks on its own, and
// gives bonuses through its passive skills.
class OrvaneRoleBase : public RoleBase {
public:
    static constexpr int kNoEquip = -1;
    using BonusSum = float (OrvaneRoleBase::*)() const;

    static OrvaneRoleBase* create(ROLE_BASE_TYPE type) { return engine::make<OrvaneRoleBase>(type); }
    OrvaneRoleBase() : RoleBase(1) {}
    bool init(ROLE_BASE_TYPE type) override;

    bool getOpenState() const { return open_; }
    void setOpenState(bool open) { open_ = open; }
    // Heroes are recruited in slot order.
    bool isPreOpen() const;
    bool canOrvaneOpen() const { return isPreOpen() && isCoinEnough(); }
    ValueUnit getOpenOrvaneCost() const { return getUpGradeCost(getLevel()); }
    bool canLevelUp() const override { return open_ && RoleBase::canLevelUp(); }
    bool canOpenSkill() const override { return open_ && RoleBase::canOpenSkill(); }
    // A closed hero shows what it would start with.
    ValueUnit getFinalDamage() const override { return open_ ? RoleBase::getFinalDamage() : getDamage(); }

    // Null without a skin.
    RoleAppend* getAppendRole() const { return skin_; }
    void setAppendRole(RoleAppend* skin);
    std::string getName() const override { return skin_ ? skin_->getName() : "未知星座"; }
    int getSkinType() const override { return skin_ ? skin_->getType() : kNoSkin; }

    // The ids of the worn items, or kNoEquip.
    int getMainEquip() const { return mainEquip_; }
    void setMainEquip(int itemId) { mainEquip_ = itemId; }
    int getViceEquip() const { return viceEquip_; }
    void setViceEquip(int itemId) { viceEquip_ = itemId; }
    int getBadgeEquip() const { return badgeEquip_; }
    void setBadgeEquip(int itemId) { badgeEquip_ = itemId; }
    int getDecorEquip() const { return decorEquip_; }
    void setDecorEquip(int itemId) { decorEquip_ = itemId; }

    // Seconds between attacks, as screens show it; the fight goes by the table.
    float getAttackInterval() const { return attackInterval_; }
    void setAttackInterval(float seconds) { attackInterval_ = seconds; }

    // Null while the hero is closed.
    NormalSkill* getNormalSkill() const { return normalSkill_; }
    std::vector<AbstractSkill*> getSkills() const override;
    void updateSkillList() override;
    int doOpenSkill(int templateId) override;

    // The sums of the opened passive skills. Those "to self" include what every hero gives to all heroes.
    float getAddDamageToSelf() const;
    float getAddDamageToAllOrvane() const;
    float getAddDamageToCrystal() const;
    float getSubIntervalToSelf() const;
    float getSubIntervalToAllOrvane() const;
    float getTransDamageToCrystal() const;
    float getAddCritProbToSelf() const;
    float getAddCritProbToAllOrvane() const;
    float getAddCritProbToCrystal() const;
    float getAddCritRatioToSelf() const;
    float getAddCritRatioToAllOrvane() const;
    float getAddCritRatioToCrystal() const;
    float getAddCoinToNormalCustomer() const;
    float getAddCoinToEliteCustomer() const;
    float getAddCoinToAllCustomer() const;
    // The sum through which that kind of value reaches the crystal; null when it does not.
    static BonusSum getSEVCallback(AbstractSkill::SKILL_VALUE_TYPE value);

protected:
    void initBaseSkill() override;

private:
    void doReborn();
    float sumPassives(AbstractSkill::TARGET_TYPE target, AbstractSkill::SKILL_VALUE_TYPE value) const;

    bool open_ = false;
    int mainEquip_ = kNoEquip;
    int viceEquip_ = kNoEquip;
    int badgeEquip_ = kNoEquip;
    int decorEquip_ = kNoEquip;
    Masked<float> attackInterval_ = 1;
    engine::RefPtr<NormalSkill> normalSkill_;
    std::vector<engine::RefPtr<PassiveSkill>> passiveSkills_;
    RoleAppend* skin_ = nullptr;
};

} // namespace orvane
