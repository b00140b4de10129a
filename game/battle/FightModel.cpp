/*
 * Keeps the fight's kind, flags, monsters and counters, and the heroes' rows, which also go to
 * local storage. onFightBegin builds the monsters and announces Began, onFightEnd announces Ended,
 * and onFightFinished clears the counters and announces Settled for a won wave. The monsters stay
 * until the next begin, so results can be read until then.
 */
#include "game/battle/FightModel.h"

#include "game/framework/data/CLocalData.h"
#include "game/framework/utils/RandomGen.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/BarrierModel.h"
#include "game/player/heroes/RoleModel.h"

#include <limits>

namespace orvane {
namespace {

// More than anybody deals in one arena fight.
ValueUnit arenaDummyHP() {
    return {10000, "bi"};
}

std::vector<int> skinsOfOpenHeroes() {
    std::vector<int> skins;
    for (const OrvaneRoleBase* hero : RoleModel::getInstance()->getOpenOrvaneBaseList()) {
        if (hero->getAppendRole()) skins.push_back(hero->getSkinType());
    }
    return skins;
}

std::string rowKey(int row) {
    return localkey::formationRow(row - 1);
}

} // namespace

FIGHT_BEGIN_RESULT FightModel::onFightBegin(FIGHT_TYPE type) {
    if (type == FIGHT_TYPE::Next)
        type = BarrierModel::getInstance()->isCurFightBoss() ? FIGHT_TYPE::Boss : FIGHT_TYPE::Normal;
    // Set before initMonster, which chooses the monsters by it. When there is no wave, the new
    // type stays set, the monsters are gone and no Began goes out.
    setFightType(type);
    if (!initMonster()) return FIGHT_BEGIN_RESULT::NoWave;
    fighting_ = true;
    // An arena fight leaves a waiting settlement open; another wave cancels it, so that the late
    // reply no longer reaches fightEndUpdate.
    if (type != FIGHT_TYPE::Arena) settling_ = false;
    notify(FIGHT_OBS_TYPE::Began, &type);
    return FIGHT_BEGIN_RESULT::Started;
}

void FightModel::onFightEnd() {
    fighting_ = false;
    notify(FIGHT_OBS_TYPE::Ended);
}

void FightModel::onFightFinished(bool won, const tagElementInfo* drops) {
    // Cleared before the news goes out, because an observer may begin the next fight from inside
    // it, and that fight's counts must survive.
    resetTimes(enDATA_TIMES_TYPE::All);
    if (won) notify(FIGHT_OBS_TYPE::Settled, drops);
}

bool FightModel::initMonster() {
    monsters_.clear();
    if (type_ == FIGHT_TYPE::Arena) {
        addMonster(BarrierModel::getArenaMonsterId(), arenaDummyHP());
        return true;
    }
    const _Barrier_Info* wave = BarrierModel::getInstance()->getCurBarrierInfo();
    if (!wave) return false;
    for (const int templateId : wave->monsterIds)
        addMonster(templateId, wave->hp);
    bossTime_ = static_cast<float>(wave->time);
    return true;
}

void FightModel::addMonster(int templateId, const ValueUnit& hp) {
    // Ids run from 1 in order of creation, so the third monster has id 3 and index 2;
    // getMonsterById relies on this.
    Monster* monster = Monster::create(static_cast<int>(monsters_.size()) + 1, templateId);
    monster->setMaxHP(hp);
    monsters_.emplace_back(monster);
}

std::vector<Monster*> FightModel::getAllValidMonster() const {
    std::vector<Monster*> valid;
    std::ranges::copy_if(monsters_, std::back_inserter(valid), &Monster::isValid);
    return valid;
}

Monster* FightModel::getRandomMonster() const {
    const std::vector<Monster*> valid = getAllValidMonster();
    return valid.empty() ? nullptr : valid[RandomGen::getInstance()->RandomInt() % valid.size()];
}

Monster* FightModel::getMonsterById(int id) const {
    return id >= 1 && id <= std::ssize(monsters_) ? monsters_[id - 1].get() : nullptr;
}

// An empty field counts as dead too, since none_of is true for an empty range.
bool FightModel::isAllMonsterDead() const {
    return std::ranges::none_of(monsters_, &Monster::isAlive);
}

ValueUnit FightModel::getTotalDamage() const {
    return total(&Monster::getCurHP);
}

ValueUnit FightModel::getTotalMaxHP() const {
    return total(&Monster::getMaxHP);
}

ValueUnit FightModel::total(ValueUnit (Monster::*value)() const) const {
    ValueUnit sum;
    for (const Monster* monster : monsters_)
        sum += (monster->*value)();
    return sum;
}

// The stored rows fit if they hold the same skins in any order: rows 3|1 and 2 match heroes 1, 2
// and 3, but not once hero 4 is open. Rows rebuilt here stay in memory until the formation is next
// recorded.
FightModel::Formation FightModel::getFormation() {
    std::vector<int> stored;
    for (int row = 1; row <= kRowCount; ++row) {
        formation_[row] = StringFormat::intList(CLocalData::getInstance()->getStringForKeyValue(rowKey(row)));
        stored.insert(stored.end(), formation_[row].begin(), formation_[row].end());
    }
    // The rows are stored per user, so they may be those of the user's role on another server.
    if (const std::vector<int> owned = skinsOfOpenHeroes(); !std::ranges::is_permutation(stored, owned)) {
        for (auto& [row, skins] : formation_)
            skins.clear();
        for (const int skin : owned)
            placeInFirstFreeRow(skin);
    }
    return formation_;
}

void FightModel::updateFormation(const Formation& formation) {
    formation_ = formation;
    recordFormation();
}

// Needs the rows loaded by getFormation, because recording writes all three and would replace the
// stored ones with this hero alone.
void FightModel::setOrvaneOnField(int skinType) {
    const HeroPlacement placement{skinType, placeInFirstFreeRow(skinType)};
    recordFormation();
    if (placement.row != 0) notify(FIGHT_OBS_TYPE::HeroPlaced, &placement);
}

// The rows hold 5, 4 and 3 heroes: of seven placed in order, five stand in row 1 and two in row 2,
// and a thirteenth finds no place.
int FightModel::placeInFirstFreeRow(int skinType) {
    for (int row = 1; row <= kRowCount; ++row) {
        if (formation_[row].size() < rowCapacity(row)) {
            formation_[row].push_back(skinType);
            return row;
        }
    }
    return 0;
}

void FightModel::recordFormation() {
    for (int row = 1; row <= kRowCount; ++row) {
        std::string text;
        // Skins 4, 7 and 9 become "4|7|9"; an empty row is written too, to replace its former
        // text.
        for (const int skin : formation_[row])
            text += (text.empty() ? "" : "|") + std::to_string(skin);
        CLocalData::getInstance()->setStringForKeyValue(rowKey(row), text);
    }
}

void FightModel::addTimes(enDATA_TIMES_TYPE kind, int amount) {
    // All is one past the last counter and would index outside the array.
    if (kind == enDATA_TIMES_TYPE::All || amount <= 0) return;
    int& count = times_[static_cast<std::size_t>(kind)];
    // Stops at the int limit instead of overflowing: with the count 3 below it, an amount of 10
    // adds 3.
    count += std::min(amount, std::numeric_limits<int>::max() - count);
}

void FightModel::resetTimes(enDATA_TIMES_TYPE kind) {
    if (kind == enDATA_TIMES_TYPE::All)
        times_ = {};
    else
        times_[static_cast<std::size_t>(kind)] = 0;
}

} // namespace orvane
