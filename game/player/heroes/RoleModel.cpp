/*
 * Turns server replies into the state of the crystal, hero and skin records, and answers what the
 * rest of the game asks of them. initData() builds a full set of closed records and then opens the
 * ones that the login payload names; updateData() later sends each reply to recruit() or
 * advance(), depending on whether the hero is open yet. Both write the record first and notify
 * last, so observers read the new state. Lookups give null until initData() has run, and the sums
 * are worked out from the records at each call.
 */
#include "game/player/heroes/RoleModel.h"

#include "game/battle/FightModel.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/utils/RandomGen.h"
#include "game/player/MainModel.h"

#include <algorithm>
#include <functional>

namespace orvane {

using enum ROLE_OBSERVE_NOTIFY_TYPE;

namespace {

// Skins are created with this base plus their number, so skin 3 comes from 60003.
constexpr int kSkinRowBase = 60000;
// A position in the login list, not a slot: the hero found there may be of any type from 1 to 12.
constexpr int kOwnHeroIndex = 1;

// The pointer is borrowed, as the list keeps its own reference; null means that nothing matched.
template <class Record, class Test>
Record* findFirst(const std::vector<engine::RefPtr<Record>>& records, Test test) {
    const auto found = std::ranges::find_if(records, test);
    return found == records.end() ? nullptr : found->get();
}

// Gives borrowed pointers in a list of their own, so a caller can sort or erase them without
// disturbing the model's order.
template <class Record, class Test>
std::vector<Record*> findAll(const std::vector<engine::RefPtr<Record>>& records, Test test) {
    std::vector<Record*> found;
    std::ranges::copy_if(records, std::back_inserter(found), test);
    return found;
}

} // namespace

void RoleModel::initData(JsonView pedestal) {
    crystal_ = CrystalRoleBase::create(kCrystalRole);
    // A second call starts afresh. Without the clearing it would add twelve more of each, and the
    // lookups could still find the old records. Pointers taken earlier may not outlive this.
    heroes_.clear();
    skins_.clear();
    for (int number = 1; number <= kHeroCount; ++number) {
        heroes_.emplace_back(OrvaneRoleBase::create(ROLE_BASE_TYPE{number}));
        skins_.emplace_back(RoleAppend::create(kSkinRowBase + number));
    }
    crystal_->initDataFormServer(pedestal[0]);
    // With three elements, 0 is the crystal, 1 the player's own hero and 2 another open hero. A
    // record whose type matches no hero is skipped.
    for (int index = kOwnHeroIndex; index < pedestal.size(); ++index) {
        const JsonView record = pedestal[index];
        if (OrvaneRoleBase* hero = getOrvaneBaseByType(record["pedestalType"].asInt()))
            loadHero(*hero, record, index == kOwnHeroIndex);
    }
}

void RoleModel::loadHero(OrvaneRoleBase& hero, JsonView record, bool isPlayersOwn) {
    hero.initDataFormServer(record);
    RoleAppend* skin = getRoleAppendByType(record["skinType"].asInt());
    // Only the player's own hero marks its skin. getPlayerRoleAppend() and getRecruitList() rely
    // on that mark to tell this skin from the others.
    if (skin && isPlayersOwn) {
        skin->setIsPlayerBelong(true);
        MainModel::getInstance()->setPlayerOrvane(skin->getType());
    }
    hero.setAppendRole(skin);
    hero.setOpenState(true);
    hero.setAttackInterval(record["autoCD"].asFloat());
    hero.setMainEquip(record["mainHand"].asInt());
    hero.setViceEquip(record["offHand"].asInt());
    hero.setBadgeEquip(record["badges"].asInt());
    hero.setDecorEquip(record["ornament"].asInt());
}

void RoleModel::updateData(JsonView data) {
    // A reply without a type must not pass for the crystal, which is 0; kNoRole matches no record,
    // so such a reply changes nothing.
    const int type = data["pedestalType"].asInt(kNoRole);
    // The first reply for a closed hero is its recruitment. The crystal is not among the heroes,
    // so it goes to advance() like any open hero.
    if (OrvaneRoleBase* hero = getOrvaneBaseByType(type); hero && !hero->getOpenState())
        recruit(*hero, data);
    else if (RoleBase* role = getRoleByType(type))
        advance(*role, data);
}

// A skin that has no record leaves the hero closed and unseen; what the reply says of it still counts.
void RoleModel::recruit(OrvaneRoleBase& hero, JsonView data) {
    if (RoleAppend* skin = getRoleAppendByType(data["skinType"].asInt())) {
        hero.setAppendRole(skin);
        hero.setOpenState(true);
    }
    hero.initDataFormServer(data);
    FightModel::getInstance()->setOrvaneOnField(hero.getSkinType());
    notify(HeroRecruited);
}

void RoleModel::advance(RoleBase& role, JsonView data) {
    role.setLevel(data["level"].asInt());
    role.setFinalDamage(readBigNumber(data["autoatk"]));
    const int templateId = data["pedestalTemplateId"].asInt();
    // An unchanged template id means a plain level-up, and doOpenSkill() is then not called. It is
    // compared with the id that the role held before this reply.
    const int skillId = templateId == role.getTemId() ? kNoSkill : role.doOpenSkill(templateId);
    // The order of the tests matters: the crystal is checked before kRebirthSkill, so 10007 on the
    // crystal is still reported as a crystal skill. The events carry a pointer to the local
    // skillId, which is gone once this method returns; an observer that needs it later must copy
    // it.
    if (skillId == kNoSkill)
        notify(LevelChanged);
    else if (role.getType() == kCrystalRole)
        notify(CrystalSkillOpened, &skillId);
    else if (skillId == kRebirthSkill)
        notify(HeroReborn);
    else
        notify(HeroSkillOpened, &skillId);
}

void RoleModel::refreshDamageData(JsonView list) {
    for (const JsonView entry : list) {
        RoleBase* role = getRoleByType(entry["pedestalType"].asInt(kNoRole));
        const ValueUnit damage = readBigNumber(entry["autoatk"]);
        // An entry with an unknown role or an unreadable number leaves the old damage standing.
        if (role && damage.isValid()) role->setFinalDamage(damage);
    }
    // One event covers the whole list, and it goes out even if no entry could be used.
    if (!list.empty()) notify(DamageRefreshed);
}

OrvaneRoleBase* RoleModel::getOrvaneBaseByType(int type) const {
    return findFirst(heroes_, [type](const RoleBase* hero) { return hero->getType() == type; });
}

RoleBase* RoleModel::getRoleByType(int type) const {
    if (type == kCrystalRole) return crystal_;
    return getOrvaneBaseByType(type);
}

RoleAppend* RoleModel::getRoleAppendByType(int skinType) const {
    return findFirst(skins_, [skinType](const RoleAppend* skin) { return skin->getType() == skinType; });
}

RoleAppend* RoleModel::getPlayerRoleAppend() const {
    return findFirst(skins_, &RoleAppend::getIsPlayerBelong);
}

// False sorts before true, so open heroes lead: with 2 and 5 open and 1 closed, the order is 2, 5,
// 1. This reorders the model's own list in place, so it must not be called while someone iterates
// over that list. Lookups go by type and are not affected.
const RoleModel::Heroes& RoleModel::getOrvaneBaseListInOrder() {
    std::ranges::sort(heroes_, {},
                      [](const OrvaneRoleBase* hero) { return std::pair(!hero->getOpenState(), hero->getType()); });
    return heroes_;
}

std::vector<OrvaneRoleBase*> RoleModel::getOpenOrvaneBaseList() const {
    std::vector<OrvaneRoleBase*> open = findAll(heroes_, &OrvaneRoleBase::getOpenState);
    std::ranges::sort(open, {}, &RoleBase::getType);
    return open;
}

// With the player's skin 4, skin 1 in use and 2 and 3 free, the result begins 2, 3 and has 1 after
// the free ones.
std::vector<RoleAppend*> RoleModel::getRecruitList() const {
    std::vector<RoleAppend*> skins = findAll(skins_, std::not_fn(&RoleAppend::getIsPlayerBelong));
    std::ranges::sort(skins, {},
                      [](const RoleAppend* skin) { return std::pair(skin->getUsedState(), skin->getType()); });
    return skins;
}

ROLE_APPEND_TYPE RoleModel::getRandRecruitType(int avoided) const {
    std::vector<RoleAppend*> free = findAll(skins_, std::not_fn(&RoleAppend::getUsedState));
    // The avoided skin is dropped only while another remains: from 3 and 7, avoiding 3 gives 7,
    // but if 3 is the only free one it is given all the same.
    if (free.size() > 1) std::erase(free, getRoleAppendByType(avoided));
    // This must come before the remainder below, which would otherwise divide by zero.
    if (free.empty()) return kNoSkin;
    return free[RandomGen::getInstance()->RandomInt() % free.size()]->getType();
}

ValueUnit RoleModel::getTotalOrvaneDamage() const {
    ValueUnit sum;
    for (const OrvaneRoleBase* hero : heroes_)
        if (hero->getOpenState()) sum += hero->getFinalDamage();
    return sum;
}

ValueUnit RoleModel::getTotalAllDamage() const {
    // There is no crystal before initData(), and it then counts as an empty value.
    return (crystal_ ? crystal_->getFinalDamage() : ValueUnit{}) + getTotalOrvaneDamage();
}

float RoleModel::getSkillEffectValue(Value value) const {
    // A value for which no hero getter exists gives a null member pointer, and its bonus is 0.
    const OrvaneRoleBase::BonusSum bonus = OrvaneRoleBase::getSEVCallback(value);
    return bonus ? total(bonus) : 0;
}

float RoleModel::total(OrvaneRoleBase::BonusSum bonus) const {
    float sum = 0;
    for (const OrvaneRoleBase* hero : heroes_)
        if (hero->getOpenState()) sum += (hero->*bonus)();
    return sum;
}

} // namespace orvane
