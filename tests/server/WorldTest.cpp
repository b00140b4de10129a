#include "server/rules/Features.h"
#include "server/rules/shared/Wallet.h"
#include "server/world/Refusal.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using namespace server;
using testing::ElementsAre;
using Transactions = ServerFixture;
using Inventory = ServerFixture;

constexpr int kRuby = 30101, kSword = 40111, kSwordFragment = 41111, kCard = 20001, kCardDebris = 23001;

struct Diary {
    static constexpr std::string_view kKey = "diary";

    std::map<std::string, std::vector<ValueUnit>> sums;
    std::array<bool, 2> flags{};
    std::set<Deed::Kind> deeds;

    void fields(auto& field) {
        field("sums", sums);
        field("flags", flags);
        field("deeds", deeds);
    }
};

TEST_F(Transactions, RecordsSurviveARestart) {
    server.withWorld([](World& world) {
        world.edit<Diary>() = {{{"星", {ValueUnit(1.0 / 3, "ab")}}}, {false, true}, {Deed::WonWave}};
    });
    server.restart();
    server.withWorld([](World& world) {
        const Diary& diary = world.get<Diary>();
        EXPECT_EQ(diary.sums.at("星").at(0).toDouble(), ValueUnit(1.0 / 3, "ab").toDouble());
        EXPECT_THAT(diary.flags, ElementsAre(false, true));
        EXPECT_THAT(diary.deeds, ElementsAre(Deed::WonWave));
    });
}

TEST_F(Transactions, AFailureUndoesEveryPlayersChangesAndPushes) {
    WireClient& giver = enter({.diamonds = 10});
    WireClient& taker = enter();
    const auto give = [&](int diamonds, const std::string& note) {
        server.withWorld([&](World& world) {
            Player to = world.findPlayer(taker.userId).value(), from = world.findPlayer(giver.userId).value();
            grantDiamonds(to, diamonds);
            to.push(msg::MailArrived, {{"note", note}});
            chargeDiamonds(from, diamonds);
        });
    };
    std::string largerThanAFrame;
    while (largerThanAFrame.size() < 200'000)
        largerThanAFrame += randomToken();

    EXPECT_THROW(give(11, ""), Refusal);
    EXPECT_THROW(give(1, largerThanAFrame), std::length_error);
    give(4, "");
    EXPECT_EQ(amount(giver, item::kDiamond), 6);
    EXPECT_EQ(amount(taker, item::kDiamond), 4);
    EXPECT_EQ(taker.received(msg::MailArrived).size(), 1u);
}

TEST_F(Transactions, EachDayStartsOnceForThoseOnlineAndOnReturnForOthers) {
    const int absent = server.createPlayer().id;
    const int present = enter().userId;
    const auto lastDay = [&](int id) {
        int day = 0;
        server.withPlayer(id, [&](Player& player) { day = player.get<Profile>().lastDay; });
        return day - Clock::dayOf(TestServer::startTime());
    };
    server.advanceTime(12 * kHour - 1);
    EXPECT_EQ(lastDay(present), 0);
    server.advanceTime(1);
    EXPECT_EQ(lastDay(present), 1);
    EXPECT_EQ(lastDay(absent), 0);

    server.setTime(TestServer::startTime()); // a clock that is put back gives no second reset
    enterAgain();
    EXPECT_EQ(lastDay(present), 1);
}

TEST_F(Inventory, ThePayloadAndLaterPacksCarryTotals) {
    WireClient& client = enter({.items = {{item::kShiningStone, 7}, {kRuby, 2}, {kSword, 2}, {kSwordFragment, 3}}});
    EXPECT_EQ(client.payload["starstone"][0]["amount"], 7);
    EXPECT_EQ(client.payload["gems"]["items"][0]["amount"], 2);
    EXPECT_EQ(client.payload["equips"].size(), 3u);
    EXPECT_EQ(client.payload["equips"][0]["warePetId"], -1);

    server.withPlayer(client.userId, [](Player& player) {
        player.edit<GemInlay>().slots[0] = kRuby;
        charge(player, kRuby, 2);
        charge(player, kSwordFragment, 3);
        grant(player, item::kShiningStone, 1);
        EXPECT_EQ(player.get<GemInlay>().slots[0], GemInlay::kEmpty);
        EXPECT_THROW(charge(player, item::kShiningStone, 9), Refusal);

        std::vector<std::array<int, 3>> told;
        for (const JsonObject& entry : takePackChanges(player))
            told.push_back(
                {entry.value()["templateId"].asInt(), entry.value()["amount"].asInt(), entry.value()["id"].asInt()});
        EXPECT_EQ(told, (decltype(told){{item::kShiningStone, 8, 0}, {kRuby, 0, 0}, {kSwordFragment, 0, 3}}));
        EXPECT_TRUE(takePackChanges(player).empty());
    });
}

TEST_F(Inventory, WhatCannotBeHeldIsCompensated) {
    server.withPlayer(server.createPlayer().id, [](Player& player) {
        const Items cards = grant(player, kCard, 2);
        EXPECT_EQ(cards.at(kCard), 1);
        EXPECT_EQ(cards.at(kCardDebris), amountOf(player, kCardDebris));

        const Items swords = grant(player, kSword, EquipmentPack::kMaxPieces + 1);
        EXPECT_EQ(swords.at(kSword), EquipmentPack::kMaxPieces);
        EXPECT_GT(swords.at(item::kShiningStone), 0);
        EXPECT_THROW(addEquipment(player, kSword), Refusal);
    });
}

TEST_F(Inventory, APlayerWhoOwnsEverythingStillFitsInAFrame) {
    account = server.createPlayer({.heroes = kHeroCount, .heroLevel = 5000});
    server.withPlayer(account.id, [](Player& player) {
        for (const auto& [id, row] : player.tables()["TOOLS"])
            grant(player, id, 1'000'000'000'000);
    });
    EXPECT_EQ(enterAgain().payload["gems"]["items"][0]["amount"], std::numeric_limits<int>::max());
}

} // namespace
} // namespace orvane::test
