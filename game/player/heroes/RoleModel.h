#pragma once

#include "game/framework/Model.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/OrvaneRoleBase.h"

#include <vector>

namespace orvane {

enum class ROLE_OBSERVE_NOTIFY_TYPE {
    CrystalSkillOpened = 100, // the data is the skill's id, an int
    HeroSkillOpened = 101,    // likewise
    LevelChanged = 102,
    HeroRecruited = 103,
    HeroReborn = 104,
    DamageRefreshed = 105,
};

// Owns the crystal, the twelve heroes and the twelve skins, and applies the server's word on them. Lives until logout.
class RoleModel : public Model<RoleModel> {
public:
    using Heroes = std::vector<engine::RefPtr<OrvaneRoleBase>>;
    using Value = AbstractSkill::SKILL_VALUE_TYPE;

    // The login payload's "pedestal": the crystal, the player's own hero, then the other open heroes.
    void initData(JsonView pedestal);
    // The "data" of a level-up, recruit or skill reply.
    void updateData(JsonView data);
    void refreshDamageData(JsonView list);

    // Each of these gives null when there is no such record.
    CrystalRoleBase* getCrystalBaseRole() const { return crystal_; }
    OrvaneRoleBase* getOrvaneBaseByType(int type) const;
    RoleBase* getRoleByType(int type) const;
    RoleAppend* getRoleAppendByType(int skinType) const;
    RoleAppend* getPlayerRoleAppend() const;

    const Heroes& getOrvaneBaseList() const { return heroes_; }
    // Sorts the list itself: open heroes first, then by slot.
    const Heroes& getOrvaneBaseListInOrder();
    // By slot.
    std::vector<OrvaneRoleBase*> getOpenOrvaneBaseList() const;
    // Every skin but the player's own: the free ones first, then by type.
    std::vector<RoleAppend*> getRecruitList() const;
    // A free skin, other than `avoided` if there is a choice; kNoSkin when all are in use.
    ROLE_APPEND_TYPE getRandRecruitType(int avoided) const;

    // Sums over the open heroes. None of them allocates, so the fight may ask at every strike.
    ValueUnit getTotalOrvaneDamage() const;
    ValueUnit getTotalAllDamage() const;
    float getSkillEffectValue(Value value) const;
    float getTotalAddDmgToCrystal() const { return getSkillEffectValue(Value::Damage); }
    float getTotalAddCPToCrystal() const { return getSkillEffectValue(Value::CritProb); }
    float getTotalAddCRToCrystal() const { return getSkillEffectValue(Value::CritRatio); }
    float getTotalTransDmgToCrystal() const { return getSkillEffectValue(Value::TransDamage); }
    float getTotalAddCoinToNC() const { return getSkillEffectValue(Value::CoinNormal); }
    float getTotalAddCoinToEC() const { return getSkillEffectValue(Value::CoinElite); }
    float getTotalAddDmgToAllOrvane() const { return total(&OrvaneRoleBase::getAddDamageToAllOrvane); }
    float getTotalAddCPToAllOrvane() const { return total(&OrvaneRoleBase::getAddCritProbToAllOrvane); }
    float getTotalAddCRToAllOrvane() const { return total(&OrvaneRoleBase::getAddCritRatioToAllOrvane); }
    float getSubIntervalToAllOrvane() const { return total(&OrvaneRoleBase::getSubIntervalToAllOrvane); }

private:
    void loadHero(OrvaneRoleBase& hero, JsonView record, bool isPlayersOwn);
    void recruit(OrvaneRoleBase& hero, JsonView data);
    void advance(RoleBase& role, JsonView data);
    float total(OrvaneRoleBase::BonusSum bonus) const;

    engine::RefPtr<CrystalRoleBase> crystal_;
    Heroes heroes_;
    std::vector<engine::RefPtr<RoleAppend>> skins_;
};

} // namespace orvane
