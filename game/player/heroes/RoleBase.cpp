/*
 * Walks a slot along its chain of ROLEBASE rows and answers what the next step costs and opens.
 * templateId_ marks the current row, and onLevelStageChange derives the price factors, critical
 * values, star and next skill level from it; they match a changed id only once it has run again.
 * The server's record sets level and id together, while doOpenSkill moves the id alone. Skill
 * lists are built from the star and the id, so they come last.
 */
#include "game/player/heroes/RoleBase.h"

#include "game/account/login/LoginModel.h"
#include "game/account/sdk/SDKComponent.h"
#include "game/battle/skills/AbstractSkill.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"

#include <algorithm>

namespace orvane {
namespace {

DataTable& roleRows() {
    return *DataManager::getInstance()->getDTRoleBase()->getTableData();
}

DataTable& upgradeCosts() {
    return *DataManager::getInstance()->getDTUpgradeCost();
}

const RowData* rowAfter(const RowData& row) {
    return roleRows().searchDataById(row.getIntData("next"));
}

ValueFactor readPriceFactor(const RowData& row, std::string_view column) {
    std::vector<float> numbers = StringFormat::floatList(row.getStringData(column));
    // Pads with zeros or cuts to exactly two numbers, so a cell that holds only 1.5 gives base 1.5
    // and growth 0, and the reads below stay in range.
    numbers.resize(2);
    return {numbers[0], numbers[1], row.getStringData("priceUnit")};
}

} // namespace

bool RoleBase::init(ROLE_BASE_TYPE type) {
    type_ = type;
    level_ = 1;
    // The star from the constructor picks the first row; onLevelStageChange may then replace it.
    templateId_ = heroTemplateId(type, starLevel_, 1);
    onLevelStageChange();
    return true;
}

void RoleBase::initDataFormServer(JsonView record) {
    if (record.isNull()) return;
    level_ = record["level"].asInt();
    finalDamage_ = readBigNumber(record["autoatk"]);
    templateId_ = record["pedestalTemplateId"].asInt();
    reportToChannel();
    // Has to precede the skill lists: createChainSkills reads the star that is set here.
    onLevelStageChange();
    initBaseSkill();
    updateSkillList();
}

void RoleBase::reportToChannel() const {
    const tagServerParam* server = LoginModel::getInstance()->getServerParam();
    U8ExtraGameData report;
    report.serverID = StringFormat::toInt(server->id);
    report.serverName = server->name;
    report.roleName = MainModel::getInstance()->getNickName();
    report.roleLevel = level_;
    SDKComponent::getInstance()->submitExtraData(&report);
}

const RowData* RoleBase::currentRow() const {
    return roleRows().searchDataById(templateId_);
}

bool RoleBase::isOwnRow(const RowData* row) const {
    return row && row->getIntData("type") == type_;
}

bool RoleBase::onLevelStageChange() {
    const RowData* row = currentRow();
    if (!row) return false;
    upgradeFactor_ = readPriceFactor(*row, "upgrade");
    promoteFactor_ = readPriceFactor(*row, "promote");
    damageFactor_ = ValueFactor2::fromRow(*row);
    critProb_ = row->getFloatData("criPrb");
    critRatio_ = row->getFloatData("criCoe");

    // The following row decides the star, so a hero that opens its rebirth already stands in the next one.
    const RowData* next = rowAfter(*row);
    const bool chainGoesOn = isOwnRow(next);
    starLevel_ = (chainGoesOn ? next : row)->getIntData("stars");
    // With a factor of 10 on the next row, willOpenSkill holds from level 9 on. At the chain's
    // end, where the link finds no row or another slot's, the limit is the largest int, out of a
    // level's reach.
    nextSkillLevel_ = chainGoesOn ? next->getIntData("factor") : kNoFurtherSkill;
    return true;
}

ValueUnit RoleBase::getUpGradeCost(int level) const {
    return levelStepCost(upgradeCosts(), type_, level);
}

bool RoleBase::isCoinEnough() const {
    return MainModel::getInstance()->getCoin() >= getUpGradeCost(level_);
}

int RoleBase::calLevelUpNum(int wanted) const {
    if (!canLevelUp()) return 0;
    const ValueUnit& gold = MainModel::getInstance()->getCoin();
    return affordableLevels(upgradeCosts(), type_, level_, nextSkillLevel_, wanted, gold).levels;
}

bool RoleBase::areAllSkillsOpen() const {
    return std::ranges::all_of(getSkills(), &AbstractSkill::getIsOpened);
}

int RoleBase::doOpenSkill(int templateId) {
    // The id moves first because onLevelStageChange finds its row through it.
    templateId_ = templateId;
    if (!onLevelStageChange()) return kNoSkill;
    const int skillId = currentRow()->getIntData("skill");
    for (AbstractSkill* skill : getSkills()) {
        if (skill->getIsOpened() || skill->getSkillId() != skillId) continue;
        skill->setIsOpened(true);
        return skillId;
    }
    return kNoSkill;
}

int RoleBase::getSkillOpenLv(int skillId) const {
    for (const auto& [id, row] : roleRows())
        if (isRowOfCurrentStar(row) && row.getIntData("skill") == skillId) return row.getIntData("factor");
    return -1;
}

bool RoleBase::isRowOfCurrentStar(const RowData& row) const {
    return isOwnRow(&row) && row.getIntData("stars") == starLevel_;
}

void RoleBase::getSkillDataList(std::vector<const RowData*>& rows) const {
    rows.clear();
    if (!currentRow()) return;
    DataTable& table = roleRows();
    const auto first =
        std::ranges::find_if(table, [this](const auto& entry) { return isRowOfCurrentStar(entry.second); });
    if (first == table.end()) return;
    // Follows the rows' own links rather than the table's order, and ends where the star changes
    // or a link finds no row.
    for (const RowData* row = &first->second; row && row->getIntData("stars") == starLevel_; row = rowAfter(*row))
        rows.push_back(row);
}

const RowData* RoleBase::getNextRow() {
    if (std::exchange(atFirstRow_, false)) return currentRow();
    // Goes by id, not by the row's link: the smallest id above templateId_, if it is of this slot.
    // Nothing moves on here, so repeated calls give the same row until templateId_ changes.
    const auto next = roleRows().getRows().upper_bound(templateId_);
    return next != roleRows().end() && isOwnRow(&next->second) ? &next->second : nullptr;
}

} // namespace orvane
