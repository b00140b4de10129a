/*
 * Covers cards, charging and the shop, from parsed replies up to finished screens. The model tests
 * hand JSON to a model and read back its sums, products and rewards. The screen tests put a layer
 * or scroll bar on the scene, let time pass, tap, and look at what is shown or where it stands.
 * Models are singletons, so a layer finds there what the test has put in beforehand.
 */
#include "game/commerce/cards/CardLayer.h"
#include "game/commerce/cards/CustomScrollBar.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/commerce/charge/LayerFirstCharge.h"
#include "game/commerce/shop/LayerGetCard.h"
#include "game/commerce/shop/ShopController.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/net/Reply.h"
#include "game/player/items/UIToolItem.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

constexpr int kThumbBody = 4; // among a scroll bar's children

using Commerce = ModuleStage;

TEST_F(Commerce, AllDecksSpendOneStockOfStarDebris) {
    CardModel* cards = CardModel::getInstance();
    cards->initData(Reply(R"({"debris": [{"templateId": 22000, "amount": 70}]})").root());
    // A newly gained deck sees the 70 debris that arrived before it.
    cards->parseGetCardProps(21001, 1, CardAmount::Total);
    EXPECT_EQ(cards->getDeckChipNumFunc(), 70);

    cards->parseGetCardProps(21002, 1, CardAmount::Total);
    // The total of 90 replaces the 70 instead of adding to it, for the deck gained before it as
    // well.
    cards->parseGetCardProps(item::kStarDebris, 90, CardAmount::Total);
    EXPECT_EQ(cards->getDeckChipNumFunc(), 90);
    // Here num is the stock left after the upgrade, not the cost: the count becomes 70, not 20.
    cards->parseGetCardUpLevel(Reply(R"({"templateId": 21002, "level": 2, "num": 70})").root());
    EXPECT_EQ(cards->getDeckChipNumFunc(), 70);
    EXPECT_FALSE(cards->hasActived());
}

TEST_F(Commerce, SkillSumsFollowWhomEachCardServes) {
    // Aries at its third skill, Leo, the fire spirit (three signs), the swan (the crystal) and the sun (everyone).
    CardModel* cards = CardModel::getInstance();
    cards->initData(Reply(R"({"cards": [{"templateId": 20001, "level": 10}, {"templateId": 20005, "level": 1},
        {"templateId": 20017, "level": 1}, {"templateId": 20013, "level": 1}, {"templateId": 20021, "level": 5},
        {"templateId": 21007, "level": 5}]})")
                        .root());
    using enum CARD_SKILLS_VALUE;
    const auto aries = static_cast<ROLE_APPEND_TYPE>(1);
    // The three shares add up to 0.73.
    EXPECT_FLOAT_EQ(cards->getCardSkillsValue(TapDamage), 0.05f + 0.30f + 0.38f);
    EXPECT_FLOAT_EQ(cards->getCardSkillsValueByType(CritProb, aries), 0.09f);
    EXPECT_FLOAT_EQ(cards->getCardSkillsValueByType(CritProb, static_cast<ROLE_APPEND_TYPE>(5)), 0);
    // The spirit counts once per sign that it lists, the sun once per card with a single master.
    EXPECT_FLOAT_EQ(cards->getCardSkillsValueByType(HeroDamage, aries), 0.83f + 3 * 0.15f + 3 * 0.30f);
}

TEST_F(Commerce, ProductsTakeTheBonusOfTheirMarkAndSurviveOddEntries) {
    ChargeModel* store = ChargeModel::getInstance();
    store->paraseGetListData(Reply(R"({"type": 1, "shopList": [null,
        {"id": 7, "mark": 1, "giftDiamond": 5, "firstDiamond": 9}, {"id": 8, "mark": 5, "giftDiamond": 5, "markDes": "x"}]})")
                                 .root());
    // The null entry is skipped, which leaves two of three.
    EXPECT_EQ(store->getChargeParamList().size(), 2u);
    // Mark 1 takes the gift of 5 and not the first-purchase 9. Without a resId in the reply the id
    // serves, and the description sent with mark 5 is dropped.
    EXPECT_EQ(store->getChargeParamById(7)->bonusDiamond, 5);
    EXPECT_EQ(store->getChargeParamById(7)->resId, 7);
    EXPECT_EQ(store->getChargeParamById(8)->markDes, "");

    store->paraseGetListData(
        Reply(R"({"type": 2, "shopList": [{"id": 1, "reward": "-1"}, {"id": 2, "reward": "30101;5"}]})").root());
    // A reward of "-1" stands for none; otherwise it is an item and its amount, parted by a
    // semicolon.
    EXPECT_THAT(store->getPowerParamById(1)->rewards, testing::IsEmpty());
    EXPECT_THAT(store->getPowerParamById(2)->rewards, testing::ElementsAre(testing::Pair(30101, 5)));
}

TEST_F(Commerce, LoggingOutReleasesUnansweredPurchases) {
    // No answer ever arrives. If the first round's pending purchase outlived the logout, the
    // second round would be refused.
    for (int login = 0; login < 2; ++login) {
        EXPECT_TRUE(ChargeController::getInstance()->sendOrderMsg(1003));
        EXPECT_TRUE(ShopController::getInstance()->sendBuyGemMessage(100001, Batch::One));
        destroyPlayerSingletons();
    }
}

TEST_F(Commerce, ADeckListThatFitsKeepsItsThumbInPlace) {
    CardModel::getInstance()->parseGetCardProps(21001, 1, CardAmount::Total);
    scene->addChild(CardLayer::create());
    tap("BTN_Deck");
    auto* list = scene->find<ScrollView>("ScrollView_DeckList");
    // With a single deck there is nothing to scroll, so even a jump to the end must leave the
    // hidden bar's thumb in the middle of its track.
    list->jumpToBottom();
    const Node* bar = list->getParent()->getChildren().back();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FLOAT_EQ(bar->getChildren()[kThumbBody]->getPosition().y, bar->getContentSize().height / 2);
}

TEST_F(Commerce, AnEmptyFirstChargeRewardIsReported) {
    scene->addChild(LayerFirstCharge::create());
    // The reply has a status but no reward, and the layer is already up to show the complaint.
    ChargeModel::getInstance()->paraseFCReceiveData(Reply(R"({"status": 2})").root());
    EXPECT_THAT(texts(), testing::Contains("奖励数据异常"));
}

TEST_F(Commerce, AResultOfAnySizeCanBeClosed) {
    const Get_Card_Info pieces{10, 23001}, deck{1, 21001};
    // The sizes are one, one and four, with a deck alone, pieces alone and both mixed.
    for (const auto& items : {std::vector{deck}, std::vector{pieces}, std::vector{pieces, deck, pieces, pieces}}) {
        scene->addChild(LayerGetCard::create(items), 0, "result");
        elapse(3);
        tap(Vec2{360, 200});
        elapse(0.2f);
        EXPECT_FALSE(shows("result")) << items.size();
    }
}

// A ten draw is done once its tenth item is in place, even while that item has yet to be looked at.
TEST_F(Commerce, ATenDrawCanBeClosedOnceItsLastItemIsPlaced) {
    std::vector items(10, Get_Card_Info{10, 23001});
    items[8] = {1, 20001}; // a new card, whose reveal holds up the tenth
    scene->addChild(LayerGetCard::create(items), 0, "result");
    // Counts the item icons at any depth. The lambda calls itself, so it needs a named
    // std::function type.
    const std::function<int(const Node&)> icons = [&](const Node& node) {
        int count = dynamic_cast<const UIToolItem*>(&node) != nullptr;
        for (const Node* child : node.getChildren())
            count += icons(*child);
        return count;
    };
    const auto placed = [&] { return icons(*scene->find("result")); };
    // Gives up after 200 steps of 1/16 second, 12.5 seconds of game time. The assertion leaves
    // only this lambda, not the test.
    const auto elapseUntil = [&](auto done) {
        for (int step = 0; step < 200 && !done(); ++step)
            elapse(0.0625f);
        ASSERT_TRUE(done());
    };

    // With eight icons placed, a tap must not close the result: the ninth item's reveal opens
    // first. The next tap dismisses that, the tenth icon follows, and only then does a tap close
    // the result.
    elapseUntil([&] { return placed() == 8; });
    tap(Vec2{360, 200});
    elapseUntil([&] { return shows("LayerGetNewCard"); });
    ASSERT_TRUE(shows("result"));
    elapse(0.25f);
    tap(Vec2{360, 200});
    elapseUntil([&] { return placed() == 10; });
    elapse(0.25f);
    tap(Vec2{360, 200});
    elapse(0.125f);
    EXPECT_FALSE(shows("result"));
}

TEST_F(Commerce, TheScrollBarsThumbStaysOnItsTrack) {
    CustomScrollBar* bar = CustomScrollBar::create();
    bar->initScrollBar(400);
    const Node* thumb = bar->getChildren()[kThumbBody];
    // On a track of 400, a quarter makes a thumb 100 long, so its middle runs from 350 at 0
    // percent to 50 at 100. Percentages beyond the ends are held there. A fraction of 3 fills the
    // track, which leaves the middle at 200 whatever the percentage.
    const struct {
        float fraction, percent, middle;
    } cases[] = {{0.25, 0, 350}, {0.25, 50, 200}, {0.25, 100, 50}, {0.25, -30, 350}, {0.25, 130, 50}, {3, 70, 200}};
    for (const auto [fraction, percent, middle] : cases) {
        bar->setScrollBarLengthPercent(fraction);
        bar->setScrollBarPercentY(percent);
        EXPECT_FLOAT_EQ(thumb->getPosition().y, middle) << fraction << " at " << percent;
    }
}

} // namespace
} // namespace orvane::test
