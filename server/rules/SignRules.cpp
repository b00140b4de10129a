/*
 * Runs the monthly sign-in calendar and the reward for accumulated days. The state lives in
 * SignBook, and todayState() derives from it and the VIP level what the player may still collect
 * today. claim() sends a request to signDay() or claimStreak(), which check it, update the book
 * and return the items to grant. At each new day turnPage() clears the daily flags and pushes the
 * calendar; after a recharge offerVipClaim() pushes it again if the second share has become open.
 */
#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/rules/shared/Vip.h"
#include "server/world/Refusal.h"
#include "server/world/SharedFrames.h"

#include <chrono>

namespace orvane::server {
namespace {

constexpr int kVipMultiple = 2;
// The one row of SIGNSTREAK. The game may send an id that it read long ago, so the id never changes.
constexpr int kStreakId = 1;

enum SignType { Day = 1, Streak };
// These go out to the game as "currentStat", so reordering them changes what the game is told.
enum class TodayState { Unsigned, VipTooLow, VipClaimOpen, AllReceived };

// The calendar advances by days signed, not by date: the month's n-th signing gives row n of SIGN.
struct SignBook {
    static constexpr std::string_view kKey = "sign";

    int month = 0; // counted on through the years
    int signedThisMonth = 0;
    int streak = 0; // days signed and not yet exchanged for the accumulated reward; they outlast the month
    bool signedToday = false;
    bool doubledToday = false;

    // Gives the same row before and after today's signing: with 4 days signed it is 5, and once
    // the fifth is signed it is still 5. signDay() and todayState() rely on this for a second
    // claim on the same day.
    int todaysCell() const { return signedThisMonth + (signedToday ? 0 : 1); }

    void fields(auto& field) {
        field("month", month);
        field("signedThisMonth", signedThisMonth);
        field("streak", streak);
        field("signedToday", signedToday);
        field("doubledToday", doubledToday);
    }
};

std::chrono::year_month monthOf(const Player& player) {
    const std::chrono::year_month_day today{std::chrono::sys_days{std::chrono::days{player.world().clock().today()}}};
    return today.year() / today.month();
}

// The sign that the sun enters during the month: Aries, the first, in March.
int constellationOf(std::chrono::month month) {
    // Subtracting months wraps around the year and gives 0 to 11, so January is 10 months after
    // March and yields 11, and February yields 12.
    return static_cast<int>((month - std::chrono::March).count()) + 1;
}

TodayState todayState(const Player& player) {
    const SignBook& book = player.get<SignBook>();
    if (!book.signedToday) return TodayState::Unsigned;
    const int neededLevel = player.tables().row("SIGN", book.todaysCell()).getIntData("vip");
    // A "vip" of 0 marks a day without a second share, so signing alone completes it.
    if (neededLevel == 0 || book.doubledToday) return TodayState::AllReceived;
    return vipLevel(player) >= neededLevel ? TodayState::VipClaimOpen : TodayState::VipTooLow;
}

std::vector<JsonObject> rewardList(const Items& items) {
    return itemList(items, "item_temp", "item_amount");
}

JsonObject describeCounters(const Player& player) {
    const SignBook& book = player.get<SignBook>();
    return {{"monthNum", book.signedThisMonth}, {"cumulateNum", book.streak}, {"currentStat", todayState(player)}};
}

JsonObject describeMonth(const Player& player) {
    const std::chrono::year_month month = monthOf(player);
    const unsigned monthNumber{month.month()};
    const unsigned lastDay{(month / std::chrono::last).day()};

    std::vector<JsonObject> days;
    // One cell for each date of the month, so SIGN needs rows 1 to 31, though a player who misses
    // days does not get to the last ones.
    for (int id = 1; id <= static_cast<int>(lastDay); ++id) {
        const RowData& day = player.tables().row("SIGN", id);
        days.push_back({{"id", id},
                        {"time", id},
                        {"item", rewardList(itemsOf(day))},
                        {"levelVip", day.getIntData("vip")},
                        {"mutiple", kVipMultiple}});
    }
    const RowData& streak = player.tables().row("SIGNSTREAK", kStreakId);
    return {
        {"sign_table", describeCounters(player)},
        {"monthcfg_table", days},
        {"cumulatecfg_table",
         JsonObject{{"id", kStreakId}, {"conSign", streak.getIntData("days")}, {"item", rewardList(itemsOf(streak))}}},
        {"xingzuoType", constellationOf(month.month())},
        {"keepTime", StringFormat::format("%u月1日 - %u月%u日", monthNumber, monthNumber, lastDay)}};
}

// A VIP gets both shares at once; whoever reaches the level later that day comes back for the second.
Items signDay(Player& player, int cell) {
    SignBook& book = player.edit<SignBook>();
    // Rows below today's cell lie behind the player and rows above it are still to come. If the
    // cell is 5, then 4 is refused as already received and 6 as not yet open.
    require(cell >= book.todaysCell(), "已经领过奖励");
    require(cell == book.todaysCell(), "不可签到");
    require(todayState(player) != TodayState::AllReceived, "已经领过奖励");
    require(todayState(player) != TodayState::VipTooLow, "vip等级不够");

    // The shares due from this call: 1 for signing, plus 1 if the VIP level suffices. An item
    // amount of 10 thus becomes 20 for a VIP, or 10 now and 10 later for a player who reaches the
    // level in between.
    int shares = 0;
    // The exchange yields the old flag, so the counters and the deed move once a day, even when
    // the player returns for the second share.
    if (!std::exchange(book.signedToday, true)) {
        ++book.signedThisMonth;
        ++book.streak;
        ++shares;
        player.did(Deed::SignedIn);
    }
    // Has to follow the setting of signedToday, since todayState() answers Unsigned until then.
    if (todayState(player) == TodayState::VipClaimOpen) {
        book.doubledToday = true;
        shares += kVipMultiple - 1;
    }
    Items items = itemsOf(player.tables().row("SIGN", cell));
    for (auto& [templateId, amount] : items)
        amount *= shares;
    return items;
}

Items claimStreak(Player& player, int id) {
    const RowData* reward = player.tables().find("SIGNSTREAK", id);
    require(reward, "该奖励不存在");
    int& streak = player.edit<SignBook>().streak;
    require(streak >= reward->getIntData("days"), "累计签到天数不足");
    // Subtracted rather than cleared, so surplus days count towards the next reward: 9 days signed
    // against 7 needed leave 2.
    streak -= reward->getIntData("days");
    return itemsOf(*reward);
}

JsonObject claim(Player& player, Request request) {
    const int id = request["signId"].integer();
    const bool isDay = request["signType"].integer(Day, Streak) == Day;
    const Items gains = grant(player, isDay ? signDay(player, id) : claimStreak(player, id));
    return {{"U", rewardList(gains)}, {"sign_table", describeCounters(player)}, {"changeInfo", changeInfo(player)}};
}

void turnPage(Player& player, SharedFrames& frames) {
    // Months since January of year 0, so March 2024 is 2024 * 12 + 2 = 24290. The same month of
    // another year therefore counts as a new one.
    const int month = static_cast<int>((monthOf(player) - std::chrono::year{} / std::chrono::January).count());
    const SignBook& book = player.get<SignBook>();
    // A write saved for each of the many who did not sign yesterday.
    if (book.month != month || book.signedToday || book.doubledToday) {
        SignBook& page = player.edit<SignBook>();
        if (std::exchange(page.month, month) != month) page.signedThisMonth = 0;
        page.signedToday = page.doubledToday = false;
    }
    // What describeMonth() depends on.
    std::vector<int> key{month, book.signedThisMonth, book.streak, static_cast<int>(todayState(player))};
    frames.push(player, msg::SignInfo, std::move(key), [&] { return describeMonth(player); });
}

void offerVipClaim(Player& player, const Deed& deed) {
    if (deed.kind == Deed::Recharged && todayState(player) == TodayState::VipClaimOpen)
        player.push(msg::SignInfo, describeMonth(player));
}

} // namespace

void addSignRules(Rules& rules) {
    rules.on(msg::SignInfo, [](Player& player, Request) { return describeMonth(player); });
    rules.on(msg::SignClaim, claim);
    // The shared pointer lets copies of this handler go on using the same SharedFrames.
    rules.newDay += [frames = std::make_shared<SharedFrames>()](Player& player) { turnPage(player, *frames); };
    rules.deed += offerVipClaim;
}

} // namespace orvane::server
