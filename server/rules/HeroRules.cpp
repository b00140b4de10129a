/*
 * Recruits heroes, raises their levels and opens their skills, all paid in gold. Heroes are
 * addressed by slot, with the crystal in the same list. The level at which the next skill opens is
 * a gate: levelUp stops one below it, and openSkill alone makes the step across. Each change is
 * answered with the hero and the wallet as they stand afterwards, and the login payload describes
 * the heroes in the same way.
 */
#include "game/framework/data/HeroFormulas.h"
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Team.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

#include <algorithm>

namespace orvane::server {
namespace {

constexpr int kNothingWorn = -1;
// Equipment part numbers with the keys under which the game expects them. describeHero sends all
// four keys, with kNothingWorn for a part that is missing.
constexpr std::pair<int, const char*> kPartKeys[] = {{1, "mainHand"}, {2, "offHand"}, {3, "badges"}, {4, "ornament"}};

JsonObject describeDamage(const Team& team, int slot) {
    return {{"pedestalType", slot}, {"autoatk", bigNumber(team.damage(slot))}};
}

JsonObject describeHero(const Player& player, const Team& team, int slot) {
    const Hero& hero = player.get<Heroes>().slots[slot];
    JsonObject info = describeDamage(team, slot);
    info.set("level", hero.level).set("pedestalTemplateId", hero.templateId).set("skinType", hero.skin);
    info.set("autoCD", team.attackInterval(slot));
    const std::map<int, int> worn = wornBy(player, slot);
    for (const auto& [part, key] : kPartKeys)
        info.set(key, worn.contains(part) ? worn.at(part) : kNothingWorn);
    return info;
}

// Call it after the change: it builds a new Team, so the damage and the wallet show the result.
JsonObject heroReply(Player& player, int slot) {
    return describeHero(player, Team(player), slot).set("changeInfo", walletInfo(player));
}

int openSlotIn(const Player& player, Request request) {
    const int slot = request["pedestalType"].integer(kCrystalSlot, kHeroCount);
    // The list is only as long as the heroes recruited so far, so this keeps a valid but unopened
    // slot number from indexing past its end.
    require(slot < std::ssize(player.get<Heroes>().slots), "该星座尚未招募");
    return slot;
}

void chargeStep(Player& player, int slot, int level) {
    chargeGold(player, levelStepCost(player.tables()["UPGRADECOST"], slot, level));
}

JsonObject levelUp(Player& player, Request request) {
    const int slot = openSlotIn(player, request);
    const int wanted = request["levelNumber"].integer(1, kMaxHeroLevel);
    Hero& hero = player.edit<Heroes>().slots[slot];
    const RowData* next = nextSkillRow(player.tables(), hero);
    // With no skill left there is no gate. The largest int stands for that, so the comparison
    // below needs no special case.
    const int skillLevel = next ? next->getIntData("factor") : std::numeric_limits<int>::max();
    require(hero.level < kMaxHeroLevel, "已达到最高等级");
    // If the next skill has a "factor" of 10, a hero at level 8 may still buy (8 < 9), while one
    // at level 9 must open the skill first.
    require(hero.level < skillLevel - 1, "请先解锁技能");

    // The wanted number is an upper wish: the player gets as many levels as the purchase holds,
    // and is refused only if that is none.
    const LevelPurchase purchase = affordableLevels(player.tables()["UPGRADECOST"], slot, hero.level, skillLevel,
                                                    wanted, player.get<Wallet>().gold);
    require(purchase.levels > 0, "金币不足");
    chargeGold(player, purchase.cost);
    hero.level += purchase.levels;
    player.did(Deed::LevelledHero, purchase.levels, slot);
    return heroReply(player, slot);
}

// Buys the single level that levelUp refuses. With a "factor" of 10 the hero must be at 9 and ends
// at 10.
JsonObject openSkill(Player& player, Request request) {
    const int slot = openSlotIn(player, request);
    Hero& hero = player.edit<Heroes>().slots[slot];
    const RowData* next = nextSkillRow(player.tables(), hero);
    require(next, "已解锁全部技能");
    require(hero.level >= next->getIntData("factor") - 1, "等级不足，无法解锁技能");

    // Must come before the level is raised, since the price is that of the step from the current
    // level.
    chargeStep(player, slot, hero.level);
    hero.templateId = next->getIntData("id");
    ++hero.level;
    player.did(Deed::LevelledHero, 1, slot);
    // A skill counts as a level gained and as a skill opened, so both deeds are reported.
    player.did(Deed::OpenedSkill, 1, next->getIntData("skill"));
    return heroReply(player, slot);
}

JsonObject recruit(Player& player, Request request) {
    const int skin = request["skinType"].integer(1, kHeroCount);
    const std::vector<Hero>& slots = player.get<Heroes>().slots;
    // Each constellation can be recruited once. The crystal has skin 0, which the range of the
    // request excludes.
    require(std::ranges::find(slots, skin, &Hero::skin) == slots.end(), "该星座已经招募过了");

    // Comes before the charge because the price depends on the slot it returns.
    const int slot = addHero(player, skin);
    chargeStep(player, slot, 1);
    player.did(Deed::RecruitedHero);
    return heroReply(player, slot);
}

// Sends the damage of all slots, as a change to one thing may raise the whole team.
JsonObject refreshDamage(Player& player, Request) {
    const Team team(player);
    std::vector<JsonObject> damages;
    for (int slot = 0; slot < team.size(); ++slot)
        damages.push_back(describeDamage(team, slot));
    return {{"refresh_atk", damages}};
}

void describeHeroes(Player& player, JsonObject& payload) {
    const Team team(player);
    std::vector<JsonObject> heroes;
    for (int slot = 0; slot < team.size(); ++slot)
        heroes.push_back(describeHero(player, team, slot));
    const Bonuses bonuses = player.bonuses();
    payload.set("pedestal", heroes).set("autoClick", bonuses.autoTaps).set("goldAdd", bonuses.paidGold);
}

} // namespace

void addHeroRules(Rules& rules) {
    rules.on(msg::HeroLevelUp, levelUp);
    rules.on(msg::HeroOpenSkill, openSkill);
    rules.on(msg::HeroRecruit, recruit);
    rules.on(msg::DamageRefresh, refreshDamage);
    rules.loginPayload += describeHeroes;
    rules.newPlayer += [](Player& player) {
        addHero(player, 0); // the crystal
        addHero(player, player.skin());
    };
}

} // namespace orvane::server
