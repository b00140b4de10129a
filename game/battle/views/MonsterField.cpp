/*
 * Puts a view on the field for each monster of the fight model, restacks the living views by
 * height and takes away those whose death animation has ended. Both ways of bringing monsters in
 * run through spawn, which draws a place and a heading for generateUIMonster; dropStarOn then
 * holds the view back until its star lands. step removes the fallen first, so the sort and the
 * turning see only what stays. views_ holds plain pointers to children of this node, so a view
 * leaves the vector and the node together.
 */
#include "game/battle/views/MonsterField.h"

#include "engine/physics/ContactListener.h"
#include "engine/physics/PhysicsBody.h"
#include "game/battle/FightModel.h"
#include "game/battle/views/UIMonster.h"
#include "game/framework/utils/RandomGen.h"

namespace orvane {
namespace {

constexpr const char* kSpawnKey = "born-monster";
constexpr float kSpawnInterval = 0.05f;
constexpr float kFirstSpawnDelay = 0.1f;
constexpr Vec2 kSpawnMargin{10, 100};
constexpr float kWalkingSpeed = 70;
constexpr int kStarsZ = 2;
constexpr int kNewMonsterZ = 3;

// The headings, in degrees, that lead away from each EDGE_TYPE.
struct Arc {
    int from;
    int width;
};
// Indexed by the value of EDGE_TYPE, so the order must match the enum. Top has {180, 180}, the
// headings from 180 to 359, which point down; TopLeft has {270, 90}, which point down and to the
// right.
constexpr std::array<Arc, 8> kStartArcs{
    {{180, 180}, {270, 180}, {0, 180}, {90, 180}, {270, 90}, {180, 90}, {0, 90}, {90, 90}}};
// Keeps a monster from pacing one line between two walls.
constexpr int kOffAxisDegrees = 3;

// A body's owner can also be something other than a monster, such as the field's own edge box, and
// the cast then gives null.
bool isBetweenMonsters(const PhysicsContact& contact) {
    return dynamic_cast<UIMonster*>(contact.first->getOwner()) && dynamic_cast<UIMonster*>(contact.second->getOwner());
}

} // namespace

bool MonsterField::init() {
    setName("MonsterField");
    setContentSize(kSize);
    addProtectedChild(PhysicsBody::createEdgeBox(kSize));
    addProtectedChild(ContactListener::create(&onContactBegin, &onContactSeperate));
    stars_ = Node::create();
    addChild(stars_, kStarsZ, "Stars");
    return true;
}

void MonsterField::bornDelayed(FIGHT_TYPE type, std::function<void()> onLastBorn) {
    spawnIndex_ = 0;
    // The first tick spawns before the index is compared with the size, so the wave needs at least
    // one monster. Three monsters come after about 0.1, 0.15 and 0.2 seconds, and the third tick
    // ends the schedule.
    const auto bornNext = [this, type, onLastBorn = std::move(onLastBorn)] {
        const FightModel::Monsters& monsters = FightModel::getInstance()->getAllMonster();
        spawn(monsters.at(spawnIndex_), type);
        if (++spawnIndex_ < monsters.size()) return;
        unschedule(kSpawnKey);
        onLastBorn();
    };
    schedule(kSpawnKey, bornNext, kSpawnInterval, Scheduler::kForever, kFirstSpawnDelay);
}

void MonsterField::bornImmediately(FIGHT_TYPE type) {
    for (Monster* monster : FightModel::getInstance()->getAllMonster())
        spawn(monster, type);
}

void MonsterField::spawn(Monster* monster, FIGHT_TYPE type) {
    const auto edge = static_cast<EDGE_TYPE>(RandomGen::getInstance()->RandomInt() % kStartArcs.size());
    generateUIMonster(monster, getBornPosition(type), getDirection(edge));
}

Vec2 MonsterField::getBornPosition(FIGHT_TYPE type) {
    if (type == FIGHT_TYPE::Arena) return kSize.center();
    RandomGen* dice = RandomGen::getInstance();
    return {dice->RandomFloat(kSpawnMargin.x, kSize.width - kSpawnMargin.x),
            dice->RandomFloat(kSpawnMargin.y, kSize.height - kSpawnMargin.y)};
}

float MonsterField::getDirection(EDGE_TYPE edge) {
    const Arc arc = kStartArcs[static_cast<std::size_t>(edge)];
    // The remainder stays below the width, so the arc's far end is left out. Sums above 360, such
    // as 270 + 179, are harmless to the sine and cosine. A draw of 270 lies on an axis and becomes
    // 273.
    const int degrees = arc.from + RandomGen::getInstance()->RandomInt() % arc.width;
    return static_cast<float>(degrees % 90 == 0 ? degrees + kOffAxisDegrees : degrees);
}

void MonsterField::generateUIMonster(Monster* monster, Vec2 position, float degrees) {
    UIMonster* view = UIMonster::create(monster);
    view->setMonsterId(monster->getId());
    view->getBody()->setVelocity(Vec2{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * kWalkingSpeed);
    view->placeAt(position);
    view->setVisible(false);
    addChild(view, kNewMonsterZ);
    views_.push_back(view);
    dropStarOn(view);
}

// The monster shows when its star lands, and can be hit when the star has faded.
void MonsterField::dropStarOn(UIMonster* view) {
    SpineAnimation* star =
        SpineAnimation::createWithBinaryFile("Image/S_AllEffect/star/star.skel", "Image/S_AllEffect/star/star.atlas");
    star->setPosition(view->getPosition());
    stars_->addChild(star);
    TrackEntry& fall = star->setAnimation("appear", false);
    // The RefPtr keeps the view alive for the callback even if the field drops it while the star
    // still plays.
    fall.onEvent = [view = RefPtr(view)](const std::string& event) {
        if (event == "atk") view->setVisible(true);
    };
    fall.onComplete = [star, monster = RefPtr(view->getMonster())] {
        monster->setValid(true);
        // Comes last, because leaving the parent can destroy the star and this callback with it.
        star->removeFromParent();
    };
}

void MonsterField::step(const std::function<void(Vec2)>& onFallen) {
    removeFallen(onFallen);
    // A higher place on the field is farther back: views at heights 400, 250 and 100 get the
    // orders 1, 2 and 3, so the lowest is drawn in front. The dying are passed over and keep the
    // order they had.
    std::ranges::sort(views_, std::greater{}, &Node::getPositionY);
    int z = 0;
    for (UIMonster* view : views_) {
        if (!view->getMonster()->isAlive()) continue;
        view->setLocalZOrder(++z);
        view->fixMoveDirection();
    }
}

void MonsterField::removeFallen(const std::function<void(Vec2)>& onFallen) {
    const std::size_t removed = std::erase_if(views_, [&](UIMonster* view) {
        if (view->isLiving()) return false;
        // The position is read before the view leaves its parent, which may free it.
        onFallen(view->getPosition());
        view->removeFromParent();
        return true;
    });
    // Without the check on removed, each step over an already empty field would set the flag
    // again.
    if (removed > 0 && views_.empty()) FightModel::getInstance()->setFieldCleared(true);
}

void MonsterField::clear() {
    unschedule(kSpawnKey);
    stars_->removeAllChildren();
    for (UIMonster* view : std::exchange(views_, {}))
        view->removeFromParent();
}

UIMonster* MonsterField::getViewOf(const Monster* monster) const {
    const auto view = std::ranges::find(views_, monster, &UIMonster::getMonster);
    return view == views_.end() ? nullptr : *view;
}

UIMonster* MonsterField::judgeTarget(Vec2 world) const {
    if (views_.empty()) return nullptr;
    const auto isUnderTap = [world](const UIMonster* view) { return view->containsWorldPoint(world); };
    // Searched from the end, since views_ runs from back to front: where two monsters overlap, the
    // tap goes to the one in front.
    if (const auto frontmost = std::find_if(views_.rbegin(), views_.rend(), isUnderTap); frontmost != views_.rend())
        return *frontmost;
    const Vec2 tap = convertToNodeSpace(world);
    // View positions are in the field's own space, hence the converted tap. The distance is
    // measured to the foot of each view, where its anchor lies.
    return std::ranges::min(views_, {}, [tap](const UIMonster* view) { return view->getPosition().distance(tap); });
}

bool MonsterField::onContactBegin(const PhysicsContact& contact) {
    return isBetweenMonsters(contact);
}

void MonsterField::onContactSeperate(const PhysicsContact& contact) {
    if (!isBetweenMonsters(contact)) return;
    // A collision changes the speeds of both bodies. Each keeps its new heading but gets the
    // walking speed back: (30, 40), of length 50, becomes (42, 56), of length 70.
    for (PhysicsBody* body : {contact.first, contact.second})
        body->setVelocity(body->getVelocity().normalized() * kWalkingSpeed);
}

} // namespace orvane
