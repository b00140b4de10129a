#pragma once

#include "server/world/Player.h"

namespace orvane::server {

struct Hero {
    int templateId = 0; // its ROLEBASE row
    int level = 1;
    int skin = 0; // 0 for the crystal

    void fields(auto& field) {
        field("templateId", templateId);
        field("level", level);
        field("skin", skin);
    }
};

// The crystal and the recruited heroes, by slot: slots open in order.
struct Heroes {
    static constexpr std::string_view kKey = "heroes";
    std::vector<Hero> slots;
    void fields(auto& field) { field("slots", slots); }
};

// Opens the next slot, at level 1; returns it.
int addHero(Player& player, int skin);
// The row whose skill a hero opens next; null at the end of its chain.
const RowData* nextSkillRow(Tables& tables, const Hero& hero);
// What a SKILL row gives at its owner's level.
double skillValue(const RowData& skill, int level);
// The fraction in a column of a row; 0 where the row gives no such bonus.
double bonusIn(const RowData& row, std::string_view column);

// What a player's heroes are worth at this moment, with their passives and all Bonuses: the one place where damage
// and gold bonuses are worked out. A snapshot; make a new one after changing anything.
class Team {
public:
    explicit Team(Player player);

    int size() const { return static_cast<int>(members_.size()); }
    // A hero's damage per attack; the crystal's per tap.
    ValueUnit damage(int slot) const;
    // Seconds between a hero's attacks.
    double attackInterval(int slot) const;
    // The heroes' damage added up, without the crystal.
    ValueUnit totalDamage() const;
    // What a wave's gold is multiplied by.
    double goldFactor(bool isBoss) const;

private:
    struct Member {
        ValueUnit baseDamage;
        double baseInterval = 0;
    };

    // Of a SKILL row's "target" and "valueTyp".
    void addPassive(int slot, int target, int type, double value);

    std::vector<Member> members_;
    Bonuses bonuses_;
    std::array<double, kHeroCount + 1> ownDamage_{};
    double sharedDamage_ = 0;
    double transferToTap_ = 0;
    double waveGold_ = 0;
    double bossGold_ = 0;
};

} // namespace orvane::server
