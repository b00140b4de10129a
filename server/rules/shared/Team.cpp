#include "server/rules/shared/Team.h"

#include "game/framework/data/HeroFormulas.h"

namespace orvane::server {
namespace {

// The SKILL columns "target" and "valueTyp".
enum Target { AllHeroes = 2, Self = 3, Party = 4 };
enum ValueType { Damage = 1, Interval = 2, TransferToTap = 5, WaveGold = 6, BossGold = 7, AllGold = 8 };

} // namespace

int addHero(Player& player, int skin) {
    std::vector<Hero>& slots = player.edit<Heroes>().slots;
    const int slot = static_cast<int>(slots.size());
    const int stars = slot == kCrystalSlot ? 0 : 1;
    slots.push_back({.templateId = heroTemplateId(slot, stars, 1), .skin = skin});
    return slot;
}

const RowData* nextSkillRow(Tables& tables, const Hero& hero) {
    return tables.find("ROLEBASE", tables.row("ROLEBASE", hero.templateId).getIntData("next"));
}

double skillValue(const RowData& skill, int level) {
    return skill.getFloatData("valueBS") + (level - 1) * std::max(skill.getIntData("valueLV"), 0);
}

double bonusIn(const RowData& row, std::string_view column) {
    return std::max(row.getFloatData(column), 0.f);
}

Team::Team(Player player) : bonuses_(player.bonuses()) {
    Tables& tables = player.tables();
    for (const Hero& hero : player.get<Heroes>().slots) {
        const int slot = size();
        const RowData& row = tables.row("ROLEBASE", hero.templateId);
        members_.push_back({ValueFactor2::fromRow(row).damageAt(hero.level), row.getFloatData("autoCD")});
        if (slot != kCrystalSlot) addPassives(tables, slot, hero);
    }
}

// The next row decides the star, so a rebirth leaves the old star's passives behind.
void Team::addPassives(Tables& tables, int slot, const Hero& hero) {
    const RowData* next = nextSkillRow(tables, hero);
    const int stars = (next ? *next : tables.row("ROLEBASE", hero.templateId)).getIntData("stars");
    auto& rows = tables["ROLEBASE"].getRows();
    for (auto row = rows.lower_bound(heroTemplateId(slot, stars, 0));
         row != rows.end() && row->first <= hero.templateId; ++row) {
        if (const RowData* skill = tables.find("SKILL", row->second.getIntData("skill")))
            addPassive(slot, *skill, skillValue(*skill, hero.level));
    }
}

void Team::addPassive(int slot, const RowData& skill, double value) {
    const int target = skill.getIntData("target");
    const int type = skill.getIntData("valueTyp");
    if (target == Self && type == Damage) ownDamage_[slot] += value;
    if (target == Self && type == Interval) bonuses_.heroSpeed[slot] += value;
    if (target == AllHeroes && type == Damage) sharedDamage_ += value;
    if (target == AllHeroes && type == Interval)
        for (double& speed : bonuses_.heroSpeed)
            speed += value;
    if (target != Party) return;
    if (type == TransferToTap) transferToTap_ += value;
    if (type == WaveGold || type == AllGold) waveGold_ += value;
    if (type == BossGold || type == AllGold) bossGold_ += value;
}

ValueUnit Team::damage(int slot) const {
    const ValueUnit& base = members_.at(slot).baseDamage;
    if (slot == kCrystalSlot) return (base + totalDamage() * transferToTap_) * (1 + bonuses_.tapDamage);
    return base * (1 + ownDamage_[slot] + sharedDamage_) * (1 + bonuses_.heroDamage[slot] + bonuses_.allHeroDamage);
}

double Team::attackInterval(int slot) const {
    return members_.at(slot).baseInterval / (1 + bonuses_.heroSpeed[slot]);
}

ValueUnit Team::totalDamage() const {
    ValueUnit total;
    for (int slot = kCrystalSlot + 1; slot < size(); ++slot)
        total += damage(slot);
    return total;
}

double Team::goldFactor(bool isBoss) const {
    return 1 + (isBoss ? bossGold_ : waveGold_) + bonuses_.gold + bonuses_.paidGold;
}

} // namespace orvane::server
