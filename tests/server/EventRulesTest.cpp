#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using server::Deed;
using server::kDay;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kTapTask = 102;
constexpr int kDamageRace = 10002;
constexpr int kSale = 10004;
constexpr int kFund = 10005;
constexpr int kDailyRecharge = 10007;
constexpr int kHunt = 10008;

std::vector<int> ints(const Json::Value& array) {
    std::vector<int> values;
    for (const Json::Value& value : array)
        values.push_back(value.asInt());
    return values;
}

Json::Value elementWith(const Json::Value& array, const char* key, int value) {
    const auto found = std::find_if(array.begin(), array.end(), [&](const auto& each) { return each[key] == value; });
    return found == array.end() ? Json::Value() : *found;
}

class Events : public ServerFixture {
protected:
    void does(const WireClient& client, Deed::Kind kind, double times) {
        server.withPlayer(client.userId, [&](server::Player& player) { player.did(kind, times); });
    }

    static WireReply receive(WireClient& client, int id) { return client.request(msg::TaskClaim, {{"taskId", id}}); }
    static WireReply sign(WireClient& client, int id, int type = 1) {
        return client.request(msg::SignClaim, {{"signId", id}, {"signType", type}});
    }
    static WireReply claim(WireClient& client, int entry) {
        return client.request(msg::ActivityClaim, {{"activity_Id", entry / 100}, {"activity_Num", entry}});
    }
    static Json::Value progress(WireClient& client, int id) {
        return elementWith(client.request(msg::ActivityProgress)["ret_info"], "actId", id);
    }
    // Past the pushes of earlier midnights, which come under the same id.
    static WireReply askAfresh(WireClient& client, int messageId) {
        client.received(messageId);
        return client.request(messageId);
    }
};

TEST_F(Events, ADailyTaskPaysOnceAndReturnsAtMidnight) {
    WireClient& client = enter();
    const auto openBox = [&](int index) { return client.request(msg::TaskOpenBox, {{"boxIndex", index}}); };
    does(client, Deed::Tapped, 99);
    EXPECT_THAT(client.received(msg::TasksChanged), IsEmpty());
    EXPECT_TRUE(receive(client, kTapTask).refused());
    EXPECT_TRUE(openBox(0).refused());

    does(client, Deed::Tapped, 1);
    EXPECT_THAT(ints(client.await(msg::TasksChanged)["pushTaskList"]), ElementsAre(kTapTask));
    EXPECT_TRUE(receive(client, kTapTask).ok());
    EXPECT_THAT(ints(openBox(0)["activenessBox"]), ElementsAre(2, 0, 0, 0));
    for (const WireReply& reply : {receive(client, kTapTask), receive(client, 7), openBox(0), openBox(1), openBox(4)})
        EXPECT_TRUE(reply.refused());
    EXPECT_EQ(diamonds(client), 30);
    EXPECT_EQ(client.request(msg::FightSettlement, wonWave(10001, 1))["changeInfo"]["pack"][0]["templateId"],
              item::kShiningStone);

    client.received(msg::TasksChanged);
    server.advanceTime(kDay);
    client.request(msg::Heartbeat); // a game that does nothing still beats, and so hears of the new day
    client.await(msg::TasksChanged);
    const WireReply list = client.request(msg::TaskList);
    EXPECT_EQ(elementWith(list["doingTaskList"], "taskID", kTapTask)["amount"].asInt(), 0);
    EXPECT_EQ(elementWith(list["doingTaskList"], "taskID", 3001)["amount"].asInt(), 100) << "achievements count on";
    EXPECT_EQ(list["activenessData"], 0);
    EXPECT_THAT(ints(list["activenessBox"]), ElementsAre(0, 0, 0, 0));
}

TEST_F(Events, AchievementsMeasureWhatThePlayerHasAndPayInOrder) {
    WireClient& client = enter({.stage = 10025, .crystalLevel = 25, .heroes = 4, .heroLevel = 24, .vipLevel = 1});
    const std::vector<int> finished = ints(client.request(msg::TaskList)["finishTaskList"]);
    EXPECT_THAT(finished, testing::IsSupersetOf({121, 9001, 9002, 11001, 12001}));
    EXPECT_THAT(finished, Not(Contains(testing::AnyOf(122, 9003, 11002, 12002))));
    EXPECT_TRUE(receive(client, 9002).refused());
    EXPECT_TRUE(receive(client, 9001).ok());
    EXPECT_TRUE(receive(client, 9002).ok());

    server.advanceTime(kDay);
    EXPECT_TRUE(receive(client, 9001).refused());
}

TEST_F(Events, TheCalendarAdvancesByDaysSignedAndTheStreakOutlastsTheMonth) {
    WireClient& client = enter();
    EXPECT_TRUE(sign(client, 2).refused());
    for (int cell = 1; cell <= 8; ++cell) { // on the 10th, the 13th and so on to the 31st
        if (cell > 1) server.advanceTime(3 * kDay);
        EXPECT_TRUE(cell > 7 || sign(client, 1, 2).refused());
        EXPECT_EQ(sign(client, cell)["sign_table"]["monthNum"], cell);
        EXPECT_TRUE(sign(client, cell).refused());
        EXPECT_TRUE(sign(client, cell + 1).refused());
    }
    server.advanceTime(kDay);
    const WireReply april = askAfresh(client, msg::SignInfo);
    EXPECT_EQ(april["monthcfg_table"].size(), 30u);
    EXPECT_EQ(april["xingzuoType"], 2);
    EXPECT_EQ(april["sign_table"]["monthNum"], 0);
    EXPECT_EQ(sign(client, 1, 2)["sign_table"]["cumulateNum"], 1);
    EXPECT_TRUE(sign(client, 1, 2).refused());
}

TEST_F(Events, AVipSignsForBothSharesAtOnce) {
    WireClient& client = enter({.vipLevel = 1});
    sign(client, 1);
    server.advanceTime(kDay);
    const WireReply doubled = sign(client, 2);
    EXPECT_EQ(doubled["U"][0]["item_amount"], 60);
    EXPECT_EQ(doubled["sign_table"]["currentStat"], 3);
    EXPECT_TRUE(sign(client, 2).refused());
}

TEST_F(Events, TheSaleKeepsItsLimitsAndRestocksAtMidnight) {
    WireClient& client = enter({.diamonds = 110});
    const auto buy = [&](int entry) { return client.request(msg::ActivityDiscountBuy, {{"activity_Num", entry}}); };
    EXPECT_EQ(buy(1000404)["buyTimesMap"]["1000404"], 1);
    for (const int entry : {1000404, 1000406, 1000001, 1000499}) // sold out, too dear, a goal, unknown
        EXPECT_TRUE(buy(entry).refused()) << entry;
    EXPECT_TRUE(claim(client, 1000401).refused());
    EXPECT_EQ(progress(client, kSale)["buyTimesMap"]["1000406"], 0);

    server.advanceTime(kDay);
    EXPECT_TRUE(buy(1000404).ok());
    EXPECT_EQ(diamonds(client), 10);
    EXPECT_EQ(amount(client, 30103), 2);
}

TEST_F(Events, TheFundPaysOnlyThoseWhoBoughtIt) {
    const auto buy = [](WireClient& client) { return client.request(msg::ActivityFundBuy, {{"activity_Id", kFund}}); };
    EXPECT_TRUE(buy(enter({.diamonds = 5000, .vipLevel = 1})).refused());
    EXPECT_TRUE(buy(enter({.diamonds = 599, .vipLevel = 2})).refused());

    WireClient& client = enter({.diamonds = 1200, .stage = 10013, .vipLevel = 2});
    EXPECT_TRUE(progress(client, kFund)["buyTimesMap"].empty());
    EXPECT_TRUE(claim(client, 1000501).refused());
    EXPECT_TRUE(buy(client).ok());
    EXPECT_TRUE(claim(client, 1000501).ok());
    for (const WireReply& reply : {buy(client), claim(client, 1000501), claim(client, 1000502)})
        EXPECT_TRUE(reply.refused());
    EXPECT_EQ(diamonds(client), 900);
}

TEST_F(Events, AGiftPackIsOrderedOnlyAsItsOwnEntry) {
    WireClient& client = enter();
    const auto order = [&](int entry) {
        return client.request(msg::ChargeOrder, {{"productId", 3001}, {"activityNum", entry}});
    };
    EXPECT_TRUE(order(0).refused());
    EXPECT_TRUE(order(1000601).refused());
    EXPECT_TRUE(order(1000301).ok());
    EXPECT_TRUE(claim(client, 1000301).refused());

    server.withPlayer(client.userId, [](server::Player& player) {
        player.world().rules().paid(player, {3001, 1000301});
    });
    EXPECT_TRUE(order(1000301).refused());
    EXPECT_TRUE(claim(client, 1000301).ok());
    EXPECT_TRUE(order(1000301).refused());
    server.advanceTime(7 * kDay);
    EXPECT_TRUE(order(1000301).ok());
}

TEST_F(Events, RunsCountOnlyTheirOwnDaysAndMailWhatWasLeft) {
    WireClient& client = enter();
    client.request(msg::MailList); // new mails are pushed only to a game that has the list
    const auto listed = [&](int id) {
        return elementWith(askAfresh(client, msg::ActivityList)["vaild_activity_time"], "activity_Id", id);
    };
    does(client, Deed::WonWave, 60);
    EXPECT_EQ(listed(kHunt)["starttime"], std::to_string(TestServer::startTime() + kDay / 2));
    EXPECT_TRUE(claim(client, 1000801).refused());
    does(client, Deed::Recharged, 6);
    client.await(msg::ActivitiesChanged);
    EXPECT_THAT(ints(progress(client, kDailyRecharge)["finishList"]), ElementsAre(1000701));

    server.advanceTime(kDay);
    client.request(msg::Heartbeat);
    EXPECT_THAT(client.await(msg::MailArrived).body.toStyledString(), testing::HasSubstr("22000"));
    EXPECT_TRUE(claim(client, 1000701).refused());
    does(client, Deed::WonWave, 7);
    EXPECT_EQ(progress(client, kHunt)["condition1"].asInt(), 7);

    server.advanceTime(7 * kDay);
    EXPECT_EQ(progress(client, kHunt)["condition1"].asInt(), 0);
    EXPECT_TRUE(listed(kDamageRace).isNull());
    EXPECT_TRUE(progress(client, kDamageRace).isNull());
}

TEST_F(Events, EveryRewardIsAKnownItem) {
    server.withWorld([](server::World& world) {
        for (const char* table : {"TASK", "TASKACTIVE", "SIGN", "SIGNSTREAK", "ACTIVITYENTRY"})
            for (const auto& [id, row] : world.tables()[table])
                for (const char* column : {"item", "items"})
                    for (const auto& [templateId, count] : server::parseItems(row.getStringData(column)))
                        EXPECT_TRUE(world.tables().find("TOOLS", templateId) && count > 0) << table << " " << id;
    });
}

} // namespace
} // namespace orvane::test
