/*
 * Checks how server replies reach the player's records and how an item icon is built up. Replies
 * are fed to MainModel as JSON, values are read back through the models, and the events collected
 * by the stage show who was told. Fields in a reply are new totals, not amounts to add.
 */
#include "game/equipment/gems/GemModel.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/items/UIToolItem.h"
#include "tests/game/player/PlayerStage.h"

namespace orvane::test {
namespace {

using Items = PlayerStage;

TEST_F(Items, ChangesAreTotalsAndWhatIsAbsentStays) {
    MainModel& record = *MainModel::getInstance();
    observe<MainModel>();
    record.updateData(json(R"({"diamond": {"value": 5000000000}, "pvpscorc": 3})"), true);
    // 4 replaces 3 and is not added to it, 1500K is normalised to 1.50M, and the malformed diamond
    // entry leaves the earlier five billion standing. The empty reply after it raises no event,
    // hence two events for three updates.
    record.updateData(json(R"({"gold": {"value": 1500, "unit": "K"}, "pvpscorc": 4, "diamond": "broken"})"), true);
    record.updateData({}, true);
    EXPECT_EQ(record.getDiamond(), 5'000'000'000);
    EXPECT_EQ(record.getPvpStore(), 4);
    EXPECT_EQ(record.getCoin().toString(), "1.50M");
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(Items, PackReachesItsOwnersOnlyWhenAsked) {
    MainModel& record = *MainModel::getInstance();
    observe<GemModel>();
    const Json::Value change =
        json(R"({"pack": [{"templateId": 10004, "amount": 9}, {"templateId": 10004, "amount": 250},
                                                 {"templateId": 10002, "amount": 7}, {"templateId": 1, "amount": 7}]})");
    // With false the pack in the reply is passed over, so the stones are still 0 after it and
    // after the empty pack.
    record.updateData(change, false);
    record.updateData(json(R"({"pack": []})"), true);
    EXPECT_EQ(record.getShiningStone(), 0);
    record.updateData(change, true);
    // The later of two entries for the same item wins: 250, not 9 or 259. The whole pack brings
    // one event.
    EXPECT_EQ(record.getShiningStone(), 250);
    EXPECT_EQ(record.getDiamond(), 0);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(Items, IconReusesItsLabelsAndMarks) {
    EXPECT_EQ(UIToolItem::create(1), nullptr);
    UIToolItem* icon = UIToolItem::create(item::kDiamond);
    const int plain = icon->getChildrenCount();
    icon->setNum("", 30, colors::kWhite);
    icon->setBingoFlag(false);
    EXPECT_EQ(icon->getChildrenCount(), plain);

    // The second round must reuse what the first one added: number, name, mask, VIP tag, chip and
    // sign make six children, and the label shows the newer amount 12.
    for (const int amount : {5, 12}) {
        icon->setNum(amount, 30, colors::kWhite);
        icon->showOriName(false, colors::kWhite, false);
        icon->showOriName(true, colors::kWhite, false);
        icon->setMaskFlag(true);
        icon->setVipTagFlag(amount, true);
        icon->setChipFlag(true);
        icon->setFixSignFlag(true);
    }
    EXPECT_EQ(icon->getChildrenCount(), plain + 6);
    EXPECT_THAT(texts(icon), testing::IsSupersetOf({"12", "钻石"}));
}

} // namespace
} // namespace orvane::test
