#include "tests/server/ServerFixture.h"

namespace orvane::test {
namespace {

using Gifts = ServerFixture;

TEST_F(Gifts, ACodeWorksOncePerPlayer) {
    WireClient& client = enter({.items = {{item::kShiningStone, 10}}});
    const WireReply gift = client.request(msg::GiftCode, {{"code", "stone"}});
    EXPECT_EQ(gift["cdkItem"][0]["item_amount"], 6);
    EXPECT_EQ(gift["changeInfo"][0]["amount"], 16);
    for (const char* code : {"STONE", "", "STON"})
        EXPECT_TRUE(client.request(msg::GiftCode, {{"code", code}}).refused());
    EXPECT_EQ(amount(client, item::kShiningStone), 16);

    WireClient& other = enter();
    for (const char* code : {"STONE", "ORVANE", "STAR2026"})
        EXPECT_TRUE(other.request(msg::GiftCode, {{"code", code}}).ok()) << code;
}

TEST_F(Gifts, AnAdPaysOncePerCoolDown) {
    WireClient& client = enter();
    const Json::Value ad = client.request(msg::AdInfo)["list"]["1"];
    const auto claim = [&] { return client.request(msg::AdReward, {{"id", ad["id"]}}); };
    EXPECT_EQ(claim()["reward"], ad["reward"]);
    EXPECT_TRUE(claim().refused());

    server.advanceTime(ad["cd"].asInt() - 40); // the first video was slow, this one is quick
    EXPECT_TRUE(claim().ok());
    server.advanceTime(ad["cd"].asInt() - 40);
    EXPECT_TRUE(claim().refused());
    EXPECT_EQ(amount(client, item::kDiamond), 2 * ad["reward"].asInt());
}

} // namespace
} // namespace orvane::test
