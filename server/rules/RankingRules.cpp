/*
 * Ranks players and rivals by stage, damage or charm, and awards the charm. A request names a kind
 * and a group; the candidates of that group are turned into Contenders, sorted, and numbered from
 * 1. Nothing of a ranking is stored, so each request sorts anew from the current values. Charm
 * comes in through the deed hook and is kept in the Wallet.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Contender.h"
#include "server/rules/shared/Friends.h"
#include "server/rules/shared/Wallet.h"

#include <algorithm>

namespace orvane::server {
namespace {

constexpr int kListedRows = 100;
constexpr int kCharmPerBoss = 5;
constexpr int kCharmPerArenaWin = 10;
constexpr int kCharmPerSignIn = 20;

enum Kind { ByStage = 1, ByDamage, ByCharm };
// Below these, a group is the players of that constellation.
enum Group { Everybody = kHeroCount + 1, Friends };

// Friends are ranked together with the player, who is not in the own friend list. The other groups
// start from all rivals and players, and rankGroup narrows them down.
std::vector<int> candidatesFor(const Player& player, int group) {
    if (group == Friends) {
        std::set<int> circle = friendsOf(player);
        circle.insert(player.id());
        return {circle.begin(), circle.end()};
    }
    std::vector<int> ids = rivalIds(player.world());
    for (const Player& other : player.world().players())
        ids.push_back(other.id());
    return ids;
}

// Damage breaks the ties of the other two kinds.
bool isAhead(const Contender& one, const Contender& other, int kind) {
    if (kind == ByStage && one.stage != other.stage) return one.stage > other.stage;
    if (kind == ByCharm && one.charm != other.charm) return one.charm > other.charm;
    return one.heroDamage > other.heroDamage;
}

std::vector<Contender> rankGroup(const Player& player, int kind, int group) {
    std::vector<Contender> ranked;
    for (const int id : candidatesFor(player, group))
        if (Contender one = contenderOf(player.world(), id); group >= Everybody || one.skin == group)
            ranked.push_back(std::move(one));
    // Being stable, it leaves full ties in the order of the candidates, so their places do not
    // change at random between requests.
    std::ranges::stable_sort(ranked, [kind](const auto& one, const auto& other) { return isAhead(one, other, kind); });
    return ranked;
}

// The game takes the damage's value from "totalAtk" and its unit from "autoatk".
JsonObject describe(const Contender& contender, int place) {
    return {{"no", place},
            {"characterId", contender.id},
            {"nickname", contender.nickname},
            {"skinType", contender.skin},
            {"guankaId", contender.stage},
            {"totalAtk", bigNumber(contender.heroDamage)},
            {"autoatk", bigNumber(contender.heroDamage)},
            {"charm", JsonObject{{"value", contender.charm}}}};
}

JsonObject listRanking(Player& player, Request request) {
    const int kind = request["type"].integer(ByStage, ByCharm);
    std::vector<JsonObject> rows;
    int place = 0;
    int ownPlace = 0; // none in another constellation's ranking
    // Goes through the whole ranking, not just the listed rows, to find the player's own place:
    // someone in place 137 gets no row but still learns the number.
    for (const Contender& contender : rankGroup(player, kind, request["classify"].integer(1, Friends))) {
        if (++place <= kListedRows) rows.push_back(describe(contender, place));
        if (contender.id == player.id()) ownPlace = place;
    }
    // Described anew, as the player may be missing from the ranking; the place is then 0.
    return {{"myinfo", describe(contenderOf(player.world(), player.id()), ownPlace).set("type", kind)},
            {"ranklist", rows}};
}

int charmFor(Deed::Kind deed) {
    switch (deed) {
    case Deed::KilledBoss: return kCharmPerBoss;
    case Deed::WonInArena: return kCharmPerArenaWin;
    case Deed::SignedIn: return kCharmPerSignIn;
    // Zero keeps the hook from touching the Wallet for deeds that earn no charm.
    default: return 0;
    }
}

} // namespace

void addRankingRules(Rules& rules) {
    rules.on(msg::Ranking, listRanking);
    rules.deed += [](Player& player, const Deed& deed) {
        // Looks at the kind of deed alone: two deeds for killed bosses and one for signing in
        // bring 5 + 5 + 20 = 30.
        if (const int charm = charmFor(deed.kind)) player.edit<Wallet>().charm += charm;
    };
}

} // namespace orvane::server
