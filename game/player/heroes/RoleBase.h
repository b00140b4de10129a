#pragma once

#include "engine/core/Ref.h"
#include "game/framework/data/HeroFormulas.h"
#include "game/framework/data/RowData.h"
#include "game/framework/net/JsonView.h"
#include "game/framework/utils/Masked.h"
#include "game/player/heroes/RoleTypes.h"

#include <limits>
#include <string>
#include <vector>

namespace orvane {

class AbstractSkill;

// A pair of price coefficients of a ROLEBASE row.
struct ValueFactor {
    float base = 0;
    float growth = 0;
    std::string unit;
};

// What the crystal and the heroes have in common: a level, and a place in the slot's chain of ROLEBASE rows, of which
// each opens a skill and brings a damage formula. Both move only on the server's word. RoleModel owns all thirteen.
class RoleBase : public engine::Ref {
public:
    virtual bool init(ROLE_BASE_TYPE type);
    virtual void initDataFormServer(JsonView record);

    virtual std::string getName() const = 0;
    virtual int getSkinType() const = 0;
    ROLE_BASE_TYPE getType() const { return type_; }
    void setType(ROLE_BASE_TYPE type) { type_ = type; }
    // The id of the current row.
    int getTemId() const { return templateId_; }
    void setTemId(int templateId) { templateId_ = templateId; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    int getStarLv() const { return starLevel_; }

    // The row's own values, without any bonus.
    float getCritProb() const { return critProb_; }
    float getCritRatio() const { return critRatio_; }
    ValueUnit getDamage() const { return damageFactor_.damageAt(level_); }
    // With every bonus, as the server last gave it.
    virtual ValueUnit getFinalDamage() const { return finalDamage_; }
    void setFinalDamage(const ValueUnit& damage) { finalDamage_ = damage; }

    // The gold for the step from `level` to the next.
    ValueUnit getUpGradeCost(int level) const;
    ValueUnit getLevelUpCost(int levelsAhead) const { return getUpGradeCost(level_ + levelsAhead); }
    ValueUnit getOpenSkillCost() const { return getUpGradeCost(level_); }
    const ValueFactor& getUpgradeFactor() const { return upgradeFactor_; }
    const ValueFactor& getPromoteFactor() const { return promoteFactor_; }
    // The gold pays for the next step, be it a level or a skill.
    bool isCoinEnough() const;
    // The next step is a skill, not a plain level.
    bool willOpenSkill() const { return level_ >= nextSkillLevel_ - 1; }
    virtual bool canLevelUp() const { return !willOpenSkill() && isCoinEnough(); }
    virtual bool canOpenSkill() const { return willOpenSkill() && isCoinEnough(); }
    // How many of the wanted levels the gold pays for.
    int calLevelUpNum(int wanted) const;

    // The current star's skills in the order in which they open: the crystal's active ones, a hero's passive ones.
    virtual std::vector<AbstractSkill*> getSkills() const = 0;
    virtual void updateSkillList() = 0;
    bool areAllSkillsOpen() const;
    // Moves to that row and opens its skill; gives the skill's id or kNoSkill.
    virtual int doOpenSkill(int templateId);
    int getNextSkillLv() const { return nextSkillLevel_; }
    // The level at which that skill of the current star opens, or -1.
    int getSkillOpenLv(int skillId) const;
    // The rows of the current star, in the chain's order.
    void getSkillDataList(std::vector<const RowData*>& rows) const;
    // The current row at the first call; from then on the slot's row after it, or null.
    const RowData* getNextRow();

protected:
    explicit RoleBase(int starLevel) : starLevel_(starLevel) {}

    virtual void initBaseSkill() = 0;
    const RowData* currentRow() const;

    // One Skill for each of the current star's rows that names one, opened as far as the chain has been walked.
    template <class Skill>
    std::vector<engine::RefPtr<Skill>> createChainSkills() const;

private:
    static constexpr int kNoFurtherSkill = std::numeric_limits<int>::max();

    bool onLevelStageChange();
    bool isOwnRow(const RowData* row) const;
    bool isRowOfCurrentStar(const RowData& row) const;
    void reportToChannel() const;

    ROLE_BASE_TYPE type_ = kNoRole;
    int templateId_ = -1;
    Masked<int> level_ = 1;
    Masked<float> critProb_;
    Masked<float> critRatio_;
    ValueFactor upgradeFactor_;
    ValueFactor promoteFactor_;
    ValueFactor2 damageFactor_;
    ValueUnit finalDamage_;
    int starLevel_;
    int nextSkillLevel_ = kNoFurtherSkill;
    bool atFirstRow_ = true;
};

template <class Skill>
std::vector<engine::RefPtr<Skill>> RoleBase::createChainSkills() const {
    std::vector<const RowData*> rows;
    getSkillDataList(rows);
    std::vector<engine::RefPtr<Skill>> skills;
    for (const RowData* row : rows) {
        const int skillId = row->getIntData("skill");
        if (Skill* skill = skillId >= 1 ? Skill::create(skillId) : nullptr) {
            skill->setIsOpened(templateId_ >= row->getIntData("id"));
            skills.emplace_back(skill);
        }
    }
    return skills;
}

} // namespace orvane
