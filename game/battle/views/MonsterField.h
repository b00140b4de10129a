#pragma once

#include "game/battle/FightTypes.h"
#include "game/framework/Engine.h"

#include <functional>
#include <vector>

namespace engine {
struct PhysicsContact;
}

namespace orvane {

class Monster;
class UIMonster;

enum class EDGE_TYPE { Top, Left, Bottom, Right, TopLeft, TopRight, BottomLeft, BottomRight };

// The walled ground on which a wave's monsters appear, walk, bounce and fall. Owned by the fight layer.
class MonsterField : public Node {
public:
    static constexpr Size kSize{720, 600};

    static MonsterField* create() { return make<MonsterField>(); }
    bool init() override;

    // Brings in the fight model's monsters one after the other, and calls back right after the last.
    void bornDelayed(FIGHT_TYPE type, std::function<void()> onLastBorn);
    // Brings them all in at once.
    void bornImmediately(FIGHT_TYPE type);
    // Removes the monsters whose death has been shown, saying where each lay; turns and sorts the living.
    void step(const std::function<void(Vec2)>& onFallen);
    // Removes all monsters and stars and stops the spawning.
    void clear();

    const std::vector<UIMonster*>& getMonsterViews() const { return views_; }
    // Null when that monster is no longer on the field, such as one of an earlier wave.
    UIMonster* getViewOf(const Monster* monster) const;
    // The monster under a tap, or else the nearest; null on an empty field.
    UIMonster* judgeTarget(Vec2 world) const;

private:
    static Vec2 getBornPosition(FIGHT_TYPE type);
    // In degrees, away from that edge.
    static float getDirection(EDGE_TYPE edge);
    static bool onContactBegin(const PhysicsContact& contact);
    static void onContactSeperate(const PhysicsContact& contact);

    void spawn(Monster* monster, FIGHT_TYPE type);
    void generateUIMonster(Monster* monster, Vec2 position, float degrees);
    void dropStarOn(UIMonster* view);
    void removeFallen(const std::function<void(Vec2)>& onFallen);

    std::vector<UIMonster*> views_; // from the back to the front, as of the last step
    Node* stars_ = nullptr;
    std::size_t spawnIndex_ = 0;
};

} // namespace orvane
