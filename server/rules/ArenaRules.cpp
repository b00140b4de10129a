/*
 * Runs the arena: the ladder's lists, the choice of opponents, fight results, extra challenges and
 * the daily rewards. showHome draws the opponents and stores their ranks, and settleFight accepts
 * only a result against one of those, so the home screen has to be asked for first. A win empties
 * the stored ranks and may swap two places on the Ladder, which all players share. ArenaDay holds
 * each player's counts for the day and is cleared at the next.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Contender.h"
#include "server/rules/shared/Ladder.h"
#include "server/rules/shared/Mailbox.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

constexpr int kDailyChallenges = 10; // the arena screen prints this total itself
constexpr int kPodiumPlaces = 3;
constexpr int kListedRanks = 300;
constexpr int kSkinRowBase = 60000; // ROLEAPPEND
constexpr std::size_t kOpponentCount = 4;
// Each opponent is drawn from between two of these multiples of the own rank: a leap, two steps and a safe fight.
constexpr double kOpponentReach[kOpponentCount + 1] = {0.6, 0.75, 0.88, 1, 1.15};

struct ArenaDay {
    static constexpr std::string_view kKey = "arenaDay";

    int fought = 0;
    int bought = 0;
    int refreshed = 0;

    // With 2 bought and 7 fought, 10 + 2 - 7 leaves 5.
    int challengesLeft() const { return kDailyChallenges + bought - fought; }
    // Lets the turn of the day pass over players whose counts are all still zero. Being defaulted,
    // it takes in new fields by itself.
    bool operator==(const ArenaDay&) const = default;

    void fields(auto& field) {
        field("fought", fought);
        field("bought", bought);
        field("refreshed", refreshed);
    }
};

// The ranks that the player may challenge. They stay until a win, a refresh or another player's win moves the player.
struct Opponents {
    static constexpr std::string_view kKey = "arenaOpponents";

    std::set<int> ranks;
    // Ranks start at 1, so the 0 of a new or emptied record matches none and makes showHome draw.
    int ownRank = 0; // when they were drawn

    void fields(auto& field) {
        field("ranks", ranks);
        field("ownRank", ownRank);
    }
};

const RowData& terms(const Player& player) {
    return player.tables().row("ARENA", 1);
}

int refreshesLeft(const Player& player) {
    return terms(player).getIntData("refreshes") - player.get<ArenaDay>().refreshed;
}

// With 5 purchases, 2 more per VIP level, level 3 and 4 already bought, 5 + 6 - 4 leaves 7.
int purchasesLeft(const Player& player) {
    const int limit =
        terms(player).getIntData("purchases") + vipLevel(player) * terms(player).getIntData("perVipLevel");
    return limit - player.get<ArenaDay>().bought;
}

Opponents drawOpponents(World& world, int ownRank) {
    const int lastRank = world.get<Ladder>().size();
    Opponents opponents{.ownRank = ownRank};
    // Drops ranks beyond the ladder's ends, the player's own and any past the fourth. The set
    // swallows duplicates.
    const auto offer = [&](int rank) {
        const bool exists = rank >= 1 && rank <= lastRank;
        if (exists && rank != ownRank && opponents.ranks.size() < kOpponentCount) opponents.ranks.insert(rank);
    };
    // For rank 50 the draws come from 30 to 37, 37 to 44, 44 to 50 and 50 to 57. Neighbouring
    // ranges share a bound, so two draws can coincide, and the last two can hit the own rank.
    for (std::size_t i = 0; i < kOpponentCount; ++i)
        offer(world.random().between(static_cast<int>(ownRank * kOpponentReach[i]),
                                     static_cast<int>(ownRank * kOpponentReach[i + 1])));
    // At the ladder's two ends the draws coincide or miss, and the neighbours step in.
    for (int distance = 1; distance <= static_cast<int>(kOpponentCount); ++distance) {
        offer(ownRank - distance);
        offer(ownRank + distance);
    }
    return opponents;
}

JsonObject describeRank(World& world, int rank) {
    const Contender holder = contenderOf(world, world.get<Ladder>().at(rank));
    return {{"ranking", rank},
            {"characterId", holder.id},
            {"nickname", holder.nickname},
            {"vipLevel", holder.vipLevel},
            {"skinId", kSkinRowBase + holder.skin},
            {"dps", bigNumber(holder.heroDamage)}};
}

std::vector<JsonObject> describeRanks(World& world, const std::ranges::range auto& ranks) {
    std::vector<JsonObject> list;
    for (const int rank : ranks)
        list.push_back(describeRank(world, rank));
    return list;
}

std::vector<JsonObject> describeTop(World& world, int count) {
    // The end of iota is exclusive, hence the added 1. A ladder of 120 places lists ranks 1 to
    // 120, even when 300 are asked for.
    return describeRanks(world, std::views::iota(1, std::min(count, world.get<Ladder>().size()) + 1));
}

JsonObject showHome(Player& player, Request request) {
    World& world = player.world();
    const int rank = arenaRank(player);
    const bool refreshes = request["flag"].integer(0, 1) == 1;
    if (refreshes) {
        require(refreshesLeft(player) > 0, "每日刷新次数已达上限");
        ++player.edit<ArenaDay>().refreshed;
    }
    // Only a refresh that the player asked for is counted above. A new draw after a change of rank
    // or a win costs nothing.
    if (refreshes || player.get<Opponents>().ownRank != rank) player.edit<Opponents>() = drawOpponents(world, rank);

    const JsonObject own = describeRank(world, rank)
                               .set("constellationId", kSkinRowBase + player.skin())
                               .set("pvpRefurbishTime", refreshesLeft(player))
                               .set("lessCount", player.get<ArenaDay>().challengesLeft())
                               .set("lessBuyCount", purchasesLeft(player))
                               .set("cost", terms(player).getIntData("price"));
    return {{"myInfolist", own},
            {"otherList", describeRanks(world, player.get<Opponents>().ranks)},
            {"top3", describeTop(world, kPodiumPlaces)}};
}

JsonObject listLadder(Player& player, Request) {
    const int rank = arenaRank(player);
    return {{"myinfo", describeRank(player.world(), rank)}, {"PMList", describeTop(player.world(), kListedRanks)}};
}

// Returns the places gained.
int bookWin(Player& player, int beatenRank) {
    player.edit<Opponents>() = {}; // which also refuses the same result sent twice
    player.did(Deed::WonInArena);
    const int rank = arenaRank(player);
    // The player may have moved since the opponents were drawn. Beating a place that is no longer
    // ahead changes nothing, whereas rank 50 beating rank 37 swaps the two and gains 13.
    if (beatenRank >= rank) return 0;
    player.world().edit<Ladder>().swap(rank, beatenRank);
    return rank - beatenRank;
}

// The fight runs in the game, so the game says who won.
JsonObject settleFight(Player& player, Request request) {
    const int opponentRank = request["ranking"].integer();
    const bool won = request["flag"].integer(0, 1) == 1;
    // A loss leaves the stored ranks as they are, so the same opponent can be fought again.
    require(player.get<Opponents>().ranks.contains(opponentRank), "对手已变化，请重新挑战");
    require(player.get<ArenaDay>().challengesLeft() > 0, "挑战次数已用完");
    // Counted for a loss as well as a win, and before the answer reports what is left.
    ++player.edit<ArenaDay>().fought;
    player.did(Deed::FoughtInArena);

    const int placesGained = won ? bookWin(player, opponentRank) : 0;
    const Items gains = grant(player, parseItems(terms(player).getStringData(won ? "winItems" : "lossItems")));
    return {{"lessCount", player.get<ArenaDay>().challengesLeft()},
            {"uprank", placesGained},
            {"dropout", itemList(gains)},
            {"changeInfo", changeInfo(player)}};
}

JsonObject buyChallenges(Player& player, Request request) {
    const int count = request["num"].integer(1);
    require(count <= purchasesLeft(player), "购买次数已用完,提升vip等级可增加");
    // Widened before the multiplication, so that a large count cannot overflow an int.
    chargeDiamonds(player, std::int64_t{count} * terms(player).getIntData("price"));
    // Raises the challenges left and lowers the purchases left by the same number.
    player.edit<ArenaDay>().bought += count;
    return {{"lessCount", player.get<ArenaDay>().challengesLeft()},
            {"lessBuyCount", purchasesLeft(player)},
            {"changeInfo", walletInfo(player)}};
}

JsonObject listRankRewards(Player& player, Request) {
    std::vector<JsonObject> bands;
    for (const auto& [id, band] : *player.tables()["ARENAREWARDS"].getTableData()) {
        // A band of one place is written as "1", a wider one as "4|10".
        const std::string &best = band.getStringData("best"), &worst = band.getStringData("worst");
        bands.push_back({{"id", id},
                         {"ranking", best == worst ? best : best + "|" + worst},
                         {"item", band.getStringData("items")}});
    }
    return {{"rewardList", bands}, {"tip", "每天0点按排名结算，奖励通过邮件发放"}};
}

void mailRankRewards(World& world) {
    const Ladder& ladder = world.get<Ladder>();
    for (const auto& [id, band] : *world.tables()["ARENAREWARDS"].getTableData()) {
        // Cut off at the ladder's end; a band that begins beyond it sends nothing.
        for (int rank = band.getIntData("best"); rank <= std::min(band.getIntData("worst"), ladder.size()); ++rank) {
            // Rivals hold places on the ladder but get no mail.
            if (isRival(ladder.at(rank))) continue;
            Player player(world, ladder.at(rank));
            sendMail(player, {.sender = "竞技场",
                              .title = "竞技场每日奖励",
                              .content = "你在竞技场的每日结算中位列第" + std::to_string(rank) +
                                         "名，请收下这份奖励。排名越高，奖励越丰厚！",
                              .items = itemsOf(band)});
        }
    }
}

} // namespace

void addArenaRules(Rules& rules) {
    rules.on(msg::ArenaHome, showHome);
    rules.on(msg::ArenaRanking, listLadder);
    rules.on(msg::ArenaResult, settleFight);
    rules.on(msg::ArenaBuyChallenge, buyChallenges);
    rules.on(msg::ArenaRankRewards, listRankRewards);
    // Settles the whole ladder in one pass. Under newDay, which runs for a player, the rewards
    // would go out again with each of them.
    rules.worldNewDay += mailRankRewards;
    rules.newDay += [](Player& player) { // a write saved for each of the many who did not fight
        if (player.get<ArenaDay>() != ArenaDay{}) player.edit<ArenaDay>() = {};
    };
}

} // namespace orvane::server
