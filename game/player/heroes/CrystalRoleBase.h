#pragma once

#include "game/player/heroes/RoleBase.h"

namespace orvane {

class ActiveSkill;
class AutoSkill;
class ClickSkill;

// The player's crystal: it strikes when the screen is tapped, and owns the seven active skills.
class CrystalRoleBase : public RoleBase {
public:
    static CrystalRoleBase* create(ROLE_BASE_TYPE type) { return engine::make<CrystalRoleBase>(type); }
    CrystalRoleBase() : RoleBase(0) {}

    std::string getName() const override { return "水晶球"; }
    int getSkinType() const override { return 0; }
    float getFinalCritProb() const { return getCritProb(); }
    float getFinalCritRatio() const { return getCritRatio(); }

    // Null until the server's data is in.
    ClickSkill* getClickSkill() const { return clickSkill_; }
    AutoSkill* getAutoSkill() const { return autoSkill_; }
    // In the skill bar's order.
    const std::vector<engine::RefPtr<ActiveSkill>>& getActiveSkills() const { return activeSkills_; }
    std::vector<AbstractSkill*> getSkills() const override;
    void updateSkillList() override;

protected:
    void initBaseSkill() override;

private:
    std::vector<engine::RefPtr<ActiveSkill>> activeSkills_;
    engine::RefPtr<ClickSkill> clickSkill_;
    engine::RefPtr<AutoSkill> autoSkill_;
};

} // namespace orvane
