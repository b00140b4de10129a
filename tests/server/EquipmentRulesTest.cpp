#include "game/framework/net/MessageIds.h"
#include "game/framework/utils/StringFormat.h"
#include "server/rules/shared/Team.h"
#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using EquipmentRules = ServerFixture;
using GemRules = ServerFixture;
using Ids = std::vector<int>;

constexpr int kStones = item::kShiningStone;
constexpr int kDagger = 40111, kAxe = 40121, kScroll = 40211, kDaggerPiece = 41111, kStardust = 42001;

JsonObject wearing(int hero, const char* part, int itemId) {
    return {{"pedestalType", hero}, {"wearequipDict", JsonObject{{part, itemId}}}};
}

JsonObject raising(const std::vector<Ids>& pairs) {
    return {{"strengquipList", pairs}};
}

server::Bonuses bonusesOf(TestServer& server, int playerId) {
    server::Bonuses bonuses;
    server.withPlayer(playerId, [&](server::Player& player) { bonuses = player.bonuses(); });
    return bonuses;
}

TEST_F(EquipmentRules, RefusalsChangeNothing) {
    // Item ids follow the templates: 1 and 2 are daggers, 3 the scroll, 4 the fragments.
    WireClient& client = enter({.heroes = 2, .items = {{kStones, 20}, {kDagger, 2}, {kScroll, 1}, {kDaggerPiece, 4}}});
    ASSERT_TRUE(client.request(msg::EquipWear, wearing(1, "1", 1)).ok());
    const Json::Value before = client.logInRole().data();

    const std::pair<int, JsonObject> requests[] = {
        {msg::EquipCompose, {{"templateId", kDaggerPiece}}},
        {msg::EquipCompose, {{"templateId", kDagger}}},
        {msg::EquipSmelt, {{"decomequipList", Ids{}}}},
        {msg::EquipSmelt, {{"decomequipList", Ids{2, 1}}}}, // worn
        {msg::EquipSmelt, {{"decomequipList", Ids{2, 2}}}},
        {msg::EquipSmelt, {{"decomequipList", Ids{4}}}},
        {msg::EquipWear, wearing(1, "2", 2)},
        {msg::EquipWear, wearing(3, "1", 2)},
        {msg::EquipWear, wearing(0, "1", 2)},
        {msg::EquipWear, wearing(1, "1", 99)},
        {msg::EquipTakeOff, {{"removeEquipId", 1}, {"pedestalType", 2}, {"partNum", 1}}},
        {msg::EquipTakeOff, {{"removeEquipId", 1}, {"pedestalType", 1}, {"partNum", 2}}},
        {msg::EquipStrengthen, raising({{1, 3}, {2, 3}})}, // either alone would be affordable
        {msg::EquipStrengthen, raising({{1, 1}, {1, 1}})},
        {msg::EquipStrengthen, raising({{1, 26}})},
        {msg::EquipStrengthen, raising({{1}})},
        {msg::EquipStrengthen, raising({{4, 1}})},
    };
    for (const auto& [id, body] : requests)
        EXPECT_TRUE(client.request(id, body).refused()) << body.toText();
    const Json::Value after = client.logInRole().data();
    for (const char* section : {"equips", "starstone", "pedestal"})
        EXPECT_EQ(after[section], before[section]) << section;
}

TEST_F(EquipmentRules, TakingAnotherHerosPieceDisplacesOnlyTheOwnOne) {
    WireClient& client = enter({.heroes = 2, .heroLevel = 50, .items = {{kDagger, 1}, {kAxe, 1}}});
    const double armed = client.request(msg::EquipWear, wearing(1, "1", 2))["pedestal_info"]["atk"].asDouble();
    client.request(msg::EquipWear, wearing(2, "1", 1));

    const WireReply reply = client.request(msg::EquipWear, wearing(2, "1", 2));
    EXPECT_EQ(reply["pedestal_info"]["down_equips"], (JsonObject{{"ids", Ids{1}}}.value()["ids"]));
    EXPECT_EQ(reply["downpedestal_info"]["pedestalType"], 1);
    EXPECT_NEAR(armed / reply["downpedestal_info"]["atk"].asDouble(), 1.1875, 1e-4);
}

TEST_F(EquipmentRules, ABreakThroughUsesUpItsMaterialsAndBringsGold) {
    WireClient& client = enter({.items = {{kStones, 125}, {kScroll, 1}, {kStardust, 1}}});
    client.request(msg::EquipWear, wearing(1, "2", 1));
    EXPECT_EQ(bonusesOf(server, client.userId).gold, 0);

    const WireReply reply = client.request(msg::EquipStrengthen, raising({{1, 10}}));
    ASSERT_TRUE(reply.ok()) << reply.message();
    EXPECT_EQ(reply["U"].size(), 1u);
    EXPECT_EQ(reply["U"][0]["warePetId"], 1);
    EXPECT_EQ(reply["D"][0]["templateId"], kStones);
    EXPECT_EQ(reply["D"][1]["id"], 2);
    const server::Bonuses bonuses = bonusesOf(server, client.userId);
    EXPECT_NEAR(bonuses.gold, 0.0054, 1e-6);
    EXPECT_NEAR(bonuses.heroSpeed[1], 0.036, 1e-6);
}

TEST_F(EquipmentRules, EveryItemCanBeWonByFighting) {
    server.withWorld([](server::World& world) {
        server::Tables& tables = world.tables();
        std::set<int> packs, won;
        for (const auto& [id, wave] : tables["BARRIER"].getRows())
            for (const int pack : StringFormat::intList(wave.getStringData("dropPack")))
                packs.insert(pack);
        for (const int pack : packs)
            for (const Ids& entry : StringFormat::intLists(tables.row("DROPPACK", pack).getStringData("items")))
                for (int id = entry[0]; id != -1; id = tables.row("TOOLS", id).getIntData("outputItem"))
                    won.insert(id);
        for (const auto& [id, row] : tables["TOOLS"].getRows()) {
            const int type = row.getIntData("itemTyp");
            EXPECT_TRUE(won.contains(id) || (type != item::Gem && type != item::Equipment && type != item::Material))
                << id;
        }
    });
}

TEST_F(GemRules, OnlyOwnedGemsGoIntoTheirOwnSlots) {
    WireClient& client = enter({.items = {{30101, 2}, {30109, 3}, {kDaggerPiece, 9}}});
    for (const Ids& slots : {Ids{30101}, Ids{-1, 30101, -1, -1, -1, -1}, Ids{30102, -1, -1, -1, -1, -1},
                             Ids{kDaggerPiece, -1, -1, -1, -1, -1}})
        EXPECT_TRUE(client.request(msg::GemInlay, {{"inlay", slots}}).refused()) << slots[0];
    for (const int id : {30101, 30109, kDaggerPiece})
        EXPECT_TRUE(client.request(msg::GemCompose, {{"templateId", id}}).refused()) << id;
}

TEST_F(GemRules, TheSuitGoesByTheWeakestGemAndEndsWhenItIsComposedAway) {
    const Ids gems{30103, 30204, 30305, 30405, 30505, 30605};
    PlayerSeed seed;
    for (const int gem : gems)
        seed.items[gem] = 3;
    WireClient& client = enter(seed);
    ASSERT_TRUE(client.request(msg::GemInlay, {{"inlay", gems}}).ok());
    const server::Bonuses suited = bonusesOf(server, client.userId);

    const WireReply reply = client.request(msg::GemCompose, {{"templateId", 30103}});
    EXPECT_EQ(reply["gem"][0]["amount"], 0);
    EXPECT_EQ(reply["gem"][1]["templateId"], 30104);
    EXPECT_EQ(reply["inlay"][0], -1);
    const server::Bonuses plain = bonusesOf(server, client.userId);
    EXPECT_NEAR(plain.allHeroDamage, 0.32, 1e-6);
    EXPECT_NEAR(plain.gold, 0.30, 1e-6);
    EXPECT_NEAR(suited.allHeroDamage - plain.allHeroDamage, 0.2, 1e-6);
    EXPECT_NEAR(suited.gold - plain.gold, 0.1, 1e-6);
}

} // namespace
} // namespace orvane::test
