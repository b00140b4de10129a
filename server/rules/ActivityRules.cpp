/*
 * Runs the activities: their calendar for each player, goals and rewards, discount sales, gift
 * packs and the growth fund. OpenRuns holds the state that the handlers share, one Run for each
 * activity open to the player. followSchedule opens and closes runs at the turn of the day. In
 * between, deeds and payments put entries into a run's reached set, and claim moves them to
 * claimed and grants the items. Rewards still waiting when a run closes go out by mail.
 */
#include "game/framework/net/MessageIds.h"
#include "server/rules/ActivitySchedule.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Goals.h"
#include "server/rules/shared/Mailbox.h"
#include "server/rules/shared/Vip.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"
#include "server/world/SharedFrames.h"

#include <ranges>

namespace orvane::server {
namespace {

constexpr int kFundId = 10005;
constexpr int kGiftProductKind = 3;      // of RECHARGE "kind"
constexpr int kEntriesPerActivity = 100; // an entry's id is its activity's, followed by two digits

// The values are those of the "stencil" column, which stencilOf casts directly, so the order here
// must not change: GiftPack is 3 and Discount is 4.
enum class Stencil { Permanent = 1, LimitedTime, GiftPack, Discount, GrowthFund };
enum ConditionKind { PlainCondition = 1, BigNumberCondition };

// A player's part in one run of an activity.
struct Run {
    // Copied from the window when the run opens. followSchedule knows by a different first day
    // that this run is over.
    int firstDay = 0;
    // The player's totals when the run opened, from which its goals are measured.
    DeedTotals start;
    std::set<int> reached; // entries that wait to be claimed
    std::set<int> claimed;
    std::map<int, int> purchases; // by entry; the fund counts under its activity's id

    // Claiming takes an entry out of reached, so both sets are asked. Otherwise a claimed goal
    // would be marked again and could be paid twice.
    bool hasReached(int entryId) const { return reached.contains(entryId) || claimed.contains(entryId); }

    void fields(auto& field) {
        field("firstDay", firstDay);
        field("start", start);
        field("reached", reached);
        field("claimed", claimed);
        field("purchases", purchases);
    }
};

struct OpenRuns {
    static constexpr std::string_view kKey = "activities";
    std::map<int, Run> byActivity;
    void fields(auto& field) { field("byActivity", byActivity); }
};

// Whole division drops the two digits: entry 1000503 belongs to activity 10005.
int activityOf(int entryId) {
    return entryId / kEntriesPerActivity;
}

// Relies on the rows being ordered by id. For activity 10005 the range runs from 1000500 up to,
// but not including, 1000600. It is empty when the activity has no entries.
auto entriesOf(Tables& tables, int activityId) {
    auto& rows = tables["ACTIVITYENTRY"].getRows();
    return std::ranges::subrange(rows.lower_bound(activityId * kEntriesPerActivity),
                                 rows.lower_bound((activityId + 1) * kEntriesPerActivity));
}

Stencil stencilOf(Tables& tables, int activityId) {
    return static_cast<Stencil>(tables.row("ACTIVITY", activityId).getIntData("stencil"));
}

// The check reads through get, so edit is reached only for a run that exists. The reference points
// into the map and must not be used once the run has been taken out.
Run& openRun(Player& player, int activityId) {
    require(player.get<OpenRuns>().byActivity.contains(activityId), "该活动不在开放时间内");
    return player.edit<OpenRuns>().byActivity.at(activityId);
}

// An entry that the player names, which must be one of that kind of activity.
const RowData& entryFor(Stencil stencil, Tables& tables, int entryId) {
    // The id comes from a request or an order and may match no row, so the stencil is looked up
    // only after the row is found.
    const RowData* entry = tables.find("ACTIVITYENTRY", entryId);
    require(entry && stencilOf(tables, activityOf(entryId)) == stencil, "该商品不存在");
    return *entry;
}

// --- Goals ---

bool hasGoal(const RowData& entry) {
    return entry.getIntData("refTyp") > 0;
}

struct EntryGoals : TableGoals {
    explicit EntryGoals(Tables& tables) : TableGoals(tables["ACTIVITYENTRY"]) {}
};

const Goal& goalOf(Tables& tables, int entryId) {
    return tables.derived<EntryGoals>()[entryId];
}

// Marks the goals that have been reached: all, or those that a deed may have moved. True when there is a new one.
bool noteReachedGoals(Player& player, const Deed* deed = nullptr) {
    bool isAnyNew = false;
    for (const auto& [activityId, run] : player.get<OpenRuns>().byActivity) {
        // The fund's goals stay unmarked until it is bought; buyFund leaves the purchase that is
        // tested here.
        if (activityId == kFundId && run.purchases.empty()) continue;
        for (const auto& [id, entry] : entriesOf(player.tables(), activityId)) {
            const Goal& goal = goalOf(player.tables(), id);
            // With a deed, only the goals that it can move are looked at. Without one, each entry
            // that has a goal is.
            if (deed ? !goal.isMovedBy(*deed) : !hasGoal(entry)) continue;
            if (run.hasReached(id) || !goal.isReached(player, run.start)) continue;
            // The state is edited only here, so a deed that completes nothing causes no edit.
            openRun(player, activityId).reached.insert(id);
            isAnyNew = true;
        }
    }
    return isAnyNew;
}

// --- What the game is told ---

ConditionKind conditionOf(Tables& tables, int entryId) {
    return goalOf(tables, entryId).isBigNumber() ? BigNumberCondition : PlainCondition;
}

JsonObject describeEntry(Tables& tables, int id, const RowData& entry) {
    // The column has several meanings. For a gift pack it is the id of a RECHARGE row, whose money
    // is shown as amount2. For a discount it is the number that may be bought in a run. Elsewhere
    // it is shown beside its unit.
    const int amount = entry.getIntData("amount1");
    const bool isGift = stencilOf(tables, activityOf(id)) == Stencil::GiftPack;
    const JsonObject condition{{"actId", activityOf(id)},
                               {"actType", conditionOf(tables, id)},
                               {"actInfo", entry.getStringData("info")},
                               {"amount1", amount},
                               {"amount2", isGift ? tables.row("RECHARGE", amount).getStringData("money")
                                                  : entry.getStringData("amount1Unit")}};
    return {
        {"activity_Num", id},
        {"activity_condition", condition},
        {"price_list", std::array{std::max(entry.getIntData("listPrice"), 0), std::max(entry.getIntData("price"), 0)}},
        {"reward_list", itemList(itemsOf(entry), "item_temp", "item_amount")}};
}

JsonObject describeActivity(int id, const RowData& activity, const ActivityWindow& window) {
    const JsonObject info{
        {"stencilType", activity.getIntData("stencil")}, {"actName", activity.getStringData("name")},
        {"actTips", activity.getStringData("tips")},     {"sort", activity.getIntData("sort")},
        {"iconRes", activity.getIntData("icon")},        {"pictureRes", activity.getIntData("banner")}};
    return {{"activity_Id", id},
            {"starttime", std::to_string(window.startTime())},
            {"endtime", std::to_string(window.endTime())},
            {"activity_info", info}};
}

JsonObject describeActivities(const Player& player) {
    Tables& tables = player.tables();
    std::vector<JsonObject> activities;
    JsonObject entriesById;
    for (const auto& [id, activity] : tables["ACTIVITY"]) {
        // Taken from the calendar and not from the open runs, so an activity that has yet to begin
        // is listed with its future start. One whose last run is over is left out.
        const std::optional<ActivityWindow> window = windowOf(player, activity);
        if (!window) continue;
        activities.push_back(describeActivity(id, activity, *window));
        std::vector<JsonObject> entries;
        for (const auto& [entryId, entry] : entriesOf(tables, id))
            entries.push_back(describeEntry(tables, entryId, entry));
        entriesById.set(std::to_string(id).c_str(), entries);
    }
    const RowData& fund = tables.row("ACTIVITY", kFundId);
    return {
        {"vaild_activity_time", activities},
        {"vaild_activity_dict", entriesById},
        {"growthfund", JsonObject{{"vip_limit", fund.getIntData("vip")}, {"diamond_limit", fund.getIntData("price")}}}};
}

// A sale lists its zero counts too, whereas any count at all tells the game that the fund is bought.
JsonObject describePurchases(Tables& tables, int activityId, const Run& run) {
    JsonObject counts;
    if (stencilOf(tables, activityId) == Stencil::Discount)
        for (const auto& [id, entry] : entriesOf(tables, activityId))
            counts.set(std::to_string(id).c_str(), 0);
    // Set after the zeros, so that a real count takes the place of one.
    for (const auto& [id, count] : run.purchases)
        counts.set(std::to_string(id).c_str(), count);
    return counts;
}

JsonObject describeRun(const Player& player, int activityId, const Run& run) {
    // All entries of an activity measure the same thing.
    const int firstId = activityId * kEntriesPerActivity + 1;
    const RowData& first = player.tables().row("ACTIVITYENTRY", firstId);
    const double progress = hasGoal(first) ? goalOf(player.tables(), firstId).progress(player, run.start) : 0;
    JsonObject info{{"actId", activityId},    {"actType", conditionOf(player.tables(), firstId)},
                    {"condition1", progress}, {"finishList", run.reached},
                    {"endList", run.claimed}, {"buyTimesMap", describePurchases(player.tables(), activityId, run)}};
    // Replaces the plain number set above, as actType tells the game which of the two forms to
    // read.
    if (conditionOf(player.tables(), firstId) == BigNumberCondition)
        info.set("condition1", bigNumber(ValueUnit(progress, "")));
    return info;
}

// Players whose calendars agree hear the same list.
void pushList(Player& player, SharedFrames& frames) {
    // The key of the shared frame, three numbers for each listed activity: its id, first day and
    // end day. Whatever else describeActivities might come to read from the player would have to
    // join the key, or one player would be sent another's list.
    std::vector<int> windows;
    for (const auto& [id, activity] : player.tables()["ACTIVITY"])
        if (const std::optional<ActivityWindow> window = windowOf(player, activity))
            windows.insert(windows.end(), {id, window->firstDay, window->endDay});
    frames.push(player, msg::ActivityList, std::move(windows), [&] { return describeActivities(player); });
}

// --- Requests ---

JsonObject listProgress(Player& player, Request) {
    // Marked before the runs are described, so that finishList agrees with the progress shown
    // beside it.
    noteReachedGoals(player);
    std::vector<JsonObject> runs;
    for (const auto& [activityId, run] : player.get<OpenRuns>().byActivity)
        runs.push_back(describeRun(player, activityId, run));
    return {{"ret_info", runs}};
}

JsonObject claim(Player& player, Request request) {
    const int activityId = request["activity_Id"].integer();
    const int entryId = request["activity_Num"].integer();
    // A goal met since the last check can thus be claimed at once.
    noteReachedGoals(player);
    Run& run = openRun(player, activityId);
    // The insert fails for an entry claimed before, and the erase then demands one that was
    // waiting. An entry of another activity is refused too, since it is never in this run's
    // reached set.
    require(run.claimed.insert(entryId).second, "已经领过奖励");
    require(run.reached.erase(entryId) > 0, "尚未达成领取条件");

    grant(player, itemsOf(player.tables().row("ACTIVITYENTRY", entryId)));
    return {{"activity_Id", activityId}, {"activity_Num", entryId}, {"changeInfo", changeInfo(player)}};
}

JsonObject buyDiscounted(Player& player, Request request) {
    const int entryId = request["activity_Num"].integer();
    const RowData& entry = entryFor(Stencil::Discount, player.tables(), entryId);
    // The run is found from the entry's own id, so the request cannot pair an entry with a
    // different activity.
    Run& run = openRun(player, activityOf(entryId));
    // A first purchase starts from 0. With amount1 at 2, two purchases count 1 and 2, and a third
    // makes 3 and is refused.
    require(++run.purchases[entryId] <= entry.getIntData("amount1"), "该商品已售罄");

    chargeDiamonds(player, entry.getIntData("price"));
    grant(player, itemsOf(entry));
    return {{"activity_Num", entryId},
            {"buyTimesMap", describePurchases(player.tables(), activityOf(entryId), run)},
            {"changeInfo", changeInfo(player)}};
}

JsonObject buyFund(Player& player, Request request) {
    // Both bounds are the fund's id, so no other activity can be bought this way.
    const int id = request["activity_Id"].integer(kFundId, kFundId);
    const RowData& fund = player.tables().row("ACTIVITY", id);
    // This one record both refuses a second purchase and lets noteReachedGoals mark the fund's
    // goals. They are measured from the start of the run, so progress made before the purchase
    // counts.
    require(openRun(player, id).purchases.emplace(id, 1).second, "已经购买过成长基金了");
    require(vipLevel(player) >= fund.getIntData("vip"), "vip等级不够");
    chargeDiamonds(player, fund.getIntData("price"));
    return {{"changeInfo", walletInfo(player)}};
}

// --- Gift packs: the payment reaches the entry, and the player then claims it like a goal ---

bool isGiftOrder(Tables& tables, const Order& order) {
    return tables.row("RECHARGE", order.productId).getIntData("kind") == kGiftProductKind;
}

void checkGiftOrder(Player& player, const Order& order) {
    // The hook sees orders of other kinds too, and those pass untouched.
    if (!isGiftOrder(player.tables(), order)) return;
    const RowData& entry = entryFor(Stencil::GiftPack, player.tables(), order.activityNum);
    // The product paid for must be the one that the entry names. Otherwise a cheap product could
    // be ordered for a dear pack.
    require(entry.getIntData("amount1") == order.productId, "该商品不存在");
    // Holds for a pack that is paid and waiting as well as for one already claimed, so a run sells
    // each pack once.
    require(!openRun(player, activityOf(order.activityNum)).hasReached(order.activityNum), "已经购买过该礼包了");
}

void noteGiftPaid(Player& player, const Order& order) {
    if (!isGiftOrder(player.tables(), order)) return;
    openRun(player, activityOf(order.activityNum)).reached.insert(order.activityNum);
    player.push(msg::ActivitiesChanged);
}

// --- The turn of the day ---

// What was earned or paid for is not lost with its activity.
void mailUnclaimed(Player& player, const RowData& activity, const Run& run) {
    // Summed by item: two waiting entries with 50 and 30 of the same item arrive as 80.
    Items items;
    for (const int entryId : run.reached)
        for (const auto& [templateId, amount] : itemsOf(player.tables().row("ACTIVITYENTRY", entryId)))
            items[templateId] += amount;
    if (items.empty()) return;
    sendMail(player, {.sender = "星界信使",
                      .title = "活动奖励补发",
                      .content = "本期「" + activity.getStringData("name") + "」已经结束，你还没有领取的奖励随信送上。",
                      .items = items});
}

// The list goes out only when a run began or ended.
void followSchedule(Player& player, SharedFrames& frames) {
    // Edited only where a run ends or begins: most days, for most players, none does.
    const std::map<int, Run>& runs = player.get<OpenRuns>().byActivity;
    bool hasChanged = false;
    for (const auto& [id, activity] : player.tables()["ACTIVITY"]) {
        const std::optional<ActivityWindow> window = windowOf(player, activity);
        // Once a run is over, windowOf gives either nothing or a later run, whose first day
        // differs.
        if (runs.contains(id) && (!window || window->firstDay != runs.at(id).firstDay)) {
            // extract takes the run out of the map and keeps it alive until the mail is written.
            mailUnclaimed(player, activity, player.edit<OpenRuns>().byActivity.extract(id).mapped());
            hasChanged = true;
        }
        // The window may lie in the future, and then no run opens yet. When one run follows
        // directly on another, the old one is closed above and the new one opened here in the same
        // pass.
        if (window && window->firstDay <= player.world().clock().today() && !runs.contains(id)) {
            player.edit<OpenRuns>().byActivity.emplace(
                id, Run{.firstDay = window->firstDay, .start = player.get<DeedTotals>()});
            hasChanged = true;
        }
    }
    if (hasChanged) pushList(player, frames);
    // Sent on each new day, whether or not a run changed. The empty key means that one frame
    // serves all players.
    frames.push(player, msg::ActivitiesChanged, {}, [] { return JsonObject(); });
}

} // namespace

void addActivityRules(Rules& rules) {
    rules.on(msg::ActivityList, [](Player& player, Request) { return describeActivities(player); });
    rules.on(msg::ActivityProgress, listProgress);
    rules.on(msg::ActivityClaim, claim);
    rules.on(msg::ActivityDiscountBuy, buyDiscounted);
    rules.on(msg::ActivityFundBuy, buyFund);
    rules.ordering += checkGiftOrder;
    rules.paid += noteGiftPaid;
    // Held by a shared pointer, so that copies of the handler use the same frames and players can
    // share them.
    rules.newDay += [frames = std::make_shared<SharedFrames>()](Player& player) { followSchedule(player, *frames); };
    // Passing the deed keeps this check small, and the game is told only when a new entry is
    // waiting.
    rules.deed += [](Player& player, const Deed& deed) {
        if (noteReachedGoals(player, &deed)) player.push(msg::ActivitiesChanged);
    };
}

} // namespace orvane::server
