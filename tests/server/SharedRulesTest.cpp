/*
 * Builds a World inside the test process from a few small item tables and calls the inventory and
 * day rules on its players directly. A test grants or charges items and then reads the pending
 * changes as a pack, or moves the shared clock and reads which days have started. The fixture is
 * itself the peer that gets connected, and it drops whatever is sent to it.
 */
#include "game/framework/utils/UnitBase.h"
#include "server/accounts/RoleLogin.h"
#include "server/rules/Features.h"
#include "server/rules/shared/Inventory.h"
#include "server/world/Refusal.h"
#include "tests/support/TestServer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace orvane::test {
namespace {

using namespace server;
using testing::ElementsAre;

constexpr int kStone = item::kShiningStone, kCard = 2, kDebris = 1, kRuby = 3, kSword = 4, kFragment = 5;

// A world without sockets, with a handful of items.
class SharedRules : public testing::Test, protected Peer {
protected:
    SharedRules() {
        // The folder has to exist first, since opening a file for writing creates no folders, and
        // the tables have to be there before the World is given their location.
        std::filesystem::create_directory(folder_.path("Data"));
        writeTable("UNIT", "id,digit,unit\n1,1,");
        // The third column is what one surplus item is worth: 5 debris for card 2 and 30 stones
        // for sword 4. Rows without it simply end early.
        writeTable("TOOLS", "id,itemTyp,cardToDebris\n1,10\n2,2,5\n3,4\n4,12,30\n5,13\n10004,1");
        writeTable("CARDBASE", "id,debrisId\n201,1");
        writeTable("EQUIP", "id,part\n4000,3");
        clock->set(TestServer::startTime());

        Rules rules;
        addInventoryRules(rules);
        // Both hooks write to one list, so the tests check the order of days between world and
        // players as well as their number.
        rules.worldNewDay += [this](World&) { daysStarted.push_back(0); };
        rules.newDay += [this](Player& whose) { daysStarted.push_back(whose.id()); };
        world.emplace(ServerOptions{.assetsDirectory = folder_.path(), .dataDirectory = folder_.path(), .clock = clock},
                      std::move(rules));
    }
    // UnitBase has one instance for the whole process; dropping it here keeps it from outliving
    // the tables of this test.
    ~SharedRules() override { UnitBase::destroyInstance(); }

    // Template, amount and item id of each entry.
    static std::vector<std::array<int, 3>> takePack(Player& player) {
        std::vector<std::array<int, 3>> pack;
        // Taking the changes also clears them: a second call gives an empty pack until something
        // changes again.
        for (const JsonObject& entry : takePackChanges(player)) {
            const Json::Value& json = entry.value();
            pack.push_back({json["templateId"].asInt(), json["amount"].asInt(), json["id"].asInt()});
        }
        return pack;
    }

    void send(std::string) override {}
    void close() override {}

private:
    void writeTable(const std::string& name, std::string_view csv) {
        TEACrypt cipher;
        cipher.encrypt(csv.data(), csv.size());
        std::ofstream(folder_.path("Data/" + name + ".d")) << cipher.result();
    }

    TempFolder folder_;

protected:
    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    std::vector<int> daysStarted; // by player; 0 is the world
    // Declared after folder_ and therefore destroyed before it, while the world's files still
    // exist.
    std::optional<World> world;
};

using Pack = std::vector<std::array<int, 3>>;

// Midnight itself starts only the world's day, whoever is online; each player's follows when they are next served.
TEST_F(SharedRules, EachDayStartsOnceForTheWorldAtMidnightAndForAPlayerWhenServed) {
    Player present(*world, 1), absent(*world, 2);
    world->transact([&] { chooseHero(present, 1), chooseHero(absent, 1); });
    world->connect(present.id(), *this);
    EXPECT_THAT(std::exchange(daysStarted, {}), ElementsAre(0, 1, 2));

    // Midnight lies 12 hours after the start time. One second earlier starts nothing and midnight
    // starts the world's day; going back to the start and then on to 13 hours starts nothing,
    // because that day has already begun.
    for (const Seconds later : {12 * kHour - 1, 12 * kHour, Seconds{0}, 13 * kHour}) { // put back, too
        clock->set(TestServer::startTime() + later);
        world->startDay();
        EXPECT_EQ(std::exchange(daysStarted, {}), (later == 12 * kHour ? std::vector{0} : std::vector<int>()));
    }
    // The second call for the same player adds nothing.
    world->transact([&] { present.startDay(), absent.startDay(), present.startDay(); });
    EXPECT_THAT(std::exchange(daysStarted, {}), ElementsAre(1, 2));

    // Another player's deed for one who has not been served since midnight counts towards the new day.
    clock->set(TestServer::startTime() + 37 * kHour);
    // 37 hours is one hour past the second midnight. The deed starts the day of the player it is
    // counted for, while the other player, untouched, gets none: 0, then 1.
    world->startDay();
    world->transact([&] { present.did(Deed::MadeFriend); });
    EXPECT_THAT(daysStarted, ElementsAre(0, 1));
}

TEST_F(SharedRules, APackTellsTheTotalsOfWhatChangedOnce) {
    Player player(*world, 1);
    // Stones and rubies stack under item id 0, but each sword gets an entry and an id of its own.
    // The fragments share one entry, whose id 3 continues the numbering of the swords.
    grant(player, {{kStone, 7}, {kRuby, 2}, {kSword, 2}, {kFragment, 3}});
    EXPECT_EQ(takePack(player),
              (Pack{{kRuby, 2, 0}, {kStone, 7, 0}, {kSword, 1, 1}, {kSword, 1, 2}, {kFragment, 3, 3}}));

    // The inlaid ruby is one of the two owned, so charging both has to empty the slot too.
    player.edit<GemInlay>().slots[0] = kRuby;
    charge(player, kRuby, 2);
    charge(player, kFragment, 3);
    grant(player, kStone, 1);
    // 7 + 1 stones are held, so 9 cannot be paid. The refusal leaves the total of 8 in the pack.
    EXPECT_THROW(charge(player, kStone, 9), Refusal);
    EXPECT_EQ(player.get<GemInlay>().slots[0], GemInlay::kEmpty);
    EXPECT_EQ(takePack(player), (Pack{{kRuby, 0, 0}, {kStone, 8, 0}, {kFragment, 0, 3}}));
    EXPECT_EQ(takePack(player), Pack{});
}

TEST_F(SharedRules, ANewCardIsFollowedByTheDebrisSavedForIt) {
    Player player(*world, 1);
    grant(player, kDebris, 4);
    // Clears the debris grant, so the debris entry in the next pack comes from the new card alone,
    // although its amount is still 4.
    takePack(player);
    grant(player, kCard);
    EXPECT_EQ(takePack(player), (Pack{{kCard, 1, 0}, {kDebris, 4, 0}}));
}

TEST_F(SharedRules, WhatCannotBeHeldIsCompensated) {
    Player player(*world, 1);
    // One card is kept and the two surplus ones become 2 * 5 = 10 debris.
    EXPECT_EQ(grant(player, kCard, 3), (Items{{kCard, 1}, {kDebris, 10}}));
    // The two swords above the limit become 2 * 30 = 60 stones. addEquipment offers no such
    // exchange and refuses when the pack is full.
    EXPECT_EQ(grant(player, kSword, EquipmentPack::kMaxPieces + 2),
              (Items{{kSword, EquipmentPack::kMaxPieces}, {kStone, 60}}));
    EXPECT_THROW(addEquipment(player, kSword), Refusal);
}

TEST_F(SharedRules, TheLoginPayloadListsEveryKindOfItem) {
    Player player(*world, 1);
    grant(player, {{kStone, 7}, {kRuby, 2}, {kCard, 2}});
    const int sword = addEquipment(player, kSword);
    player.edit<EquipmentPack>().items[sword].wearer = 2;
    // Maps the part, 3 in the EQUIP table, to the id of the piece worn there.
    EXPECT_EQ(wornBy(player, 2), (std::map<int, int>{{3, sword}}));

    JsonObject described;
    world->rules().loginPayload(player, described);
    const Json::Value& payload = described.value();
    EXPECT_EQ(payload["starstone"][0]["amount"], 7);
    EXPECT_EQ(payload["gems"]["items"][0]["amount"], 2);
    EXPECT_EQ(payload["gems"]["inlay"][5], -1);
    EXPECT_EQ(payload["equips"][0]["warePetId"], 2);
    // The second of the two cards granted above has turned into 5 debris, and that is the number
    // listed with the card.
    EXPECT_EQ(payload["cards"][0]["num"], 5);
}

} // namespace
} // namespace orvane::test
