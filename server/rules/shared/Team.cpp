/*
 * Works out damage, attack speed and gold from a player's heroes. The constructor takes each
 * hero's facts from HeroRows, keeps the base values and lets addPassive() sort the passives into
 * sums. The getters apply those sums only when asked, because a later hero's passive can still
 * raise an earlier hero's damage. HeroRows keeps what it has read by slot and row, without the
 * hero's level.
 */
#include "server/rules/shared/Team.h"

#include "game/framework/data/HeroFormulas.h"

namespace orvane::server {
namespace {

// The SKILL columns "target" and "valueTyp".
enum Target { AllHeroes = 2, Self = 3, Party = 4 };
// AllGold counts for waves and bosses alike. addPassive() ignores pairs of target and type that it
// has no line for.
enum ValueType { Damage = 1, Interval = 2, TransferToTap = 5, WaveGold = 6, BossGold = 7, AllGold = 8 };

// A skill that a hero has opened, as Team reads its SKILL row.
struct Passive {
    int target;
    int type;
    float base;
    int perLevel;

    // As skillValue() has it.
    double valueAt(int level) const { return base + (level - 1) * std::max(perLevel, 0); }
};

// What Team reads of a hero's ROLEBASE row and the rows before it, by slot and row.
struct HeroFacts {
    ValueFactor2 damage;
    double interval;
    std::vector<Passive> passives;
};

// Every settlement makes a Team, so the rows' texts are read once.
class HeroRows {
public:
    explicit HeroRows(Tables& tables) : tables_(tables) {}

    // The level is no part of the key, as read() does not use it; valueAt() brings it in later.
    // The returned reference stays good when more facts are added, because a std::map does not
    // move its entries.
    const HeroFacts& of(int slot, const Hero& hero) {
        const std::pair key{slot, hero.templateId};
        if (const auto known = facts_.find(key); known != facts_.end()) return known->second;
        return facts_.emplace(key, read(slot, hero)).first->second;
    }

private:
    HeroFacts read(int slot, const Hero& hero) {
        const RowData& row = tables_.row("ROLEBASE", hero.templateId);
        HeroFacts facts{ValueFactor2::fromRow(row), row.getFloatData("autoCD"), {}};
        if (slot == kCrystalSlot) return facts;
        // The next row decides the star, so a rebirth leaves the old star's passives behind.
        const RowData* next = nextSkillRow(tables_, hero);
        const int stars = (next ? *next : row).getIntData("stars");
        auto& rows = tables_["ROLEBASE"].getRows();
        // Collects the skills from the star's first row up to and including the hero's own. If the
        // next row already has a higher star, the start lies past the hero's row and nothing is
        // collected.
        for (auto opened = rows.lower_bound(heroTemplateId(slot, stars, 0));
             opened != rows.end() && opened->first <= hero.templateId; ++opened) {
            if (const RowData* skill = tables_.find("SKILL", opened->second.getIntData("skill")))
                facts.passives.push_back({skill->getIntData("target"), skill->getIntData("valueTyp"),
                                          skill->getFloatData("valueBS"), skill->getIntData("valueLV")});
        }
        return facts;
    }

    Tables& tables_;
    std::map<std::pair<int, int>, HeroFacts> facts_;
};

} // namespace

int addHero(Player& player, int skin) {
    std::vector<Hero>& slots = player.edit<Heroes>().slots;
    // The slot is the number of heroes so far, so the order of calls decides who stands where.
    const int slot = static_cast<int>(slots.size());
    const int stars = slot == kCrystalSlot ? 0 : 1;
    slots.push_back({.templateId = heroTemplateId(slot, stars, 1), .skin = skin});
    return slot;
}

const RowData* nextSkillRow(Tables& tables, const Hero& hero) {
    return tables.find("ROLEBASE", tables.row("ROLEBASE", hero.templateId).getIntData("next"));
}

// Level 1 gives the base alone: a base of 10 with 2 per level makes 16 at level 4. A negative step
// counts as 0. Passive::valueAt() must stay in step with this.
double skillValue(const RowData& skill, int level) {
    return skill.getFloatData("valueBS") + (level - 1) * std::max(skill.getIntData("valueLV"), 0);
}

double bonusIn(const RowData& row, std::string_view column) {
    return std::max(row.getFloatData(column), 0.f);
}

Team::Team(Player player) : bonuses_(player.bonuses()) {
    HeroRows& rows = player.tables().derived<HeroRows>();
    for (const Hero& hero : player.get<Heroes>().slots) {
        // Read before push_back(), while the number of members is still this hero's index.
        const int slot = size();
        const HeroFacts& facts = rows.of(slot, hero);
        members_.push_back({facts.damage.damageAt(hero.level), facts.interval});
        for (const Passive& passive : facts.passives)
            addPassive(slot, passive.target, passive.type, passive.valueAt(hero.level));
    }
}

// Speed bonuses go into the Team's own copy of the Bonuses, so they end with this snapshot.
void Team::addPassive(int slot, int target, int type, double value) {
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
    // A speed bonus divides: 0.25 turns 1 second into 0.8, and the interval does not reach 0.
    return members_.at(slot).baseInterval / (1 + bonuses_.heroSpeed[slot]);
}

ValueUnit Team::totalDamage() const {
    ValueUnit total;
    // Starts after the crystal, whose damage() calls this function and would otherwise never
    // return.
    for (int slot = kCrystalSlot + 1; slot < size(); ++slot)
        total += damage(slot);
    return total;
}

double Team::goldFactor(bool isBoss) const {
    return 1 + (isBoss ? bossGold_ : waveGold_) + bonuses_.gold + bonuses_.paidGold;
}

} // namespace orvane::server
