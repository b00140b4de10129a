#pragma once

#include "game/battle/FightTypes.h"
#include "game/framework/Engine.h"
#include "game/framework/utils/Observer.h"

#include <functional>
#include <map>
#include <span>

namespace engine {
class Armature;
class PhysicsWorld;
} // namespace engine

namespace orvane {

class AbstractSkill;
class FightStateMachine;
class FormationPanel;
class GoldDrops;
class LayerFightPvp;
class LayerSkill;
class MonsterField;
class SpineAnimation;
class UIMonster;
struct SkillEffectParam;
struct SkillResultParam;
struct tagElementInfo;

// The fight on the main scene, which owns it. It holds the heroes' panel, the monsters' field and the skill bar, and
// leads them through each fight: LayerFighter.cpp follows the fight's life, LayerFighterAttacks.cpp its strikes.
class LayerFighter : public Layer, public Observer {
public:
    static LayerFighter* create() { return make<LayerFighter>(); }
    ~LayerFighter() override;
    bool init() override;

    // The bodies join the scene's world by themselves.
    void setPhysicsWorld(PhysicsWorld* world) { physicsWorld_ = world; }

    // Starts the next fight, once the player has seen the drops or the arena's result.
    void onSettlementConfirmed();
    // Shows what the skills did in this frame.
    void onAttack(std::span<AbstractSkill* const> skills);
    // Removes the effects that played for as long as that active skill ran.
    void onSkillFinished(int skillId);

    // Lets the tutorial step in before a wave or a boss fight, without starting it.
    void startGuideFunc();
    // Whether taps on the field attack and collect coins.
    void enableClick(bool on);

    // Called by the state machine, and so only while a fight runs.
    void update(float seconds) override;
    void updateSelf(const ObserverEvent& event) override;
    void onExit() override;

private:
    enum ZOrder {
        kArenaDisplayZ = 0,
        kBehindHeroesZ = 1,
        kPanelZ = 2,
        kOverCrystalZ = 4,
        kFieldZ = 5,
        kOverFieldZ = 6,
        kPopUpZ = 999,
    };
    using Callback = std::function<void()>;

    void initOrvane();
    void initMonster();
    void initSkill();

    void onFightBegan();
    void playIntroAnimation(Callback done);
    void born();
    void startFSM();
    void consultGuide();
    void updateFightProgress(float seconds);
    void updatePvpFightProgress(float seconds);
    void onFightEnded();
    void cleanField();
    void onArenaSettled();
    void onWaveSettled(const tagElementInfo* drops);

    void onTap(const Touch& touch);
    void onClickAttack(const UIMonster& view);
    void playClickSkillEffect(const AbstractSkill& tap);
    void playSkillEffects(AbstractSkill& skill);
    void playSkillEffect(const SkillEffectParam& effect, const Callback& done);
    void placeSkillEffect(SpineAnimation* animation, const SkillEffectParam& effect);

    PhysicsWorld* physicsWorld_ = nullptr;
    RefPtr<FightStateMachine> stateMachine_;
    FormationPanel* panel_ = nullptr;
    MonsterField* field_ = nullptr;
    GoldDrops* gold_ = nullptr;
    LayerSkill* skillBar_ = nullptr;
    // These three only while they show.
    Armature* intro_ = nullptr;
    Node* rewardPopUp_ = nullptr;
    LayerFightPvp* arenaDisplay_ = nullptr;
    std::multimap<int, SpineAnimation*> skillEffects_; // the looping ones, by skill id
    Vec2 tapPoint_;
};

} // namespace orvane
