#include "engine/ui/Widgets.h"
#include "game/battle/skills/AutoSkill.h"
#include "game/commerce/cards/CardModel.h"
#include "game/commerce/charge/ChargeController.h"
#include "game/commerce/shop/ShopController.h"
#include "game/equipment/gems/GemModel.h"
#include "game/framework/ui/UIPagingIconBar.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"
#include "server/rules/shared/Inventory.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

constexpr int kSwan = 20013;
constexpr int kSun = 20021;
constexpr int kMoon = 20022;
constexpr int kCardCount = 26;
constexpr int kPieces = 3000; // from a card's id to that of its pieces

// Both ends are included: cards(20001, 20026) gives one each of 26 cards.
server::Items cards(int first, int last) {
    server::Items items;
    for (int id = first; id <= last; ++id)
        items[id] = 1;
    return items;
}

class Commerce : public Journey {
protected:
    // Replaces any stage in the seed. A test that must also edit the stored player calls enterGame
    // itself and sets the stage there.
    TestPlayer& enter(PlayerSeed seed = {}) {
        seed.stage = kQuietStage;
        return player.enterGame(seed);
    }
    TestPlayer& pay() { return player.tap("Sdk_Pay").waitUntilGone("Sdk_Pay"); }
    // Waits for the layer to come before waiting for it to go; the second wait alone would be over
    // at once if the reward had not yet arrived.
    TestPlayer& closeRewards() { return player.waitFor("LayerGetElement").waitUntilGone("LayerGetElement"); }
    // Taps through the reveals, and then the result.
    TestPlayer& finishDraw() {
        // The limit turns a dialog that never closes into a failed expectation instead of an
        // endless loop.
        for (int taps = 0; taps < 60 && player.sees("已经拥有的卡片"); ++taps)
            player.advance(0.5).tapAt({360, 200}).advance(0.1);
        EXPECT_FALSE(player.sees("已经拥有的卡片"));
        return player;
    }

    // As a won wave's drop would bring them.
    void receive(const server::Items& items) {
        // The change is taken after the grant, so that it holds the new amounts, and is applied to
        // the client once the work on the stored player is done.
        JsonObject change;
        server.withPlayer(player.id(), [&](server::Player& stored) {
            grant(stored, items);
            change = changeInfo(stored);
        });
        MainModel::getInstance()->updateData(change.value(), true);
        player.advance(0.1);
    }

    double diamonds() { return server.amountOf(player.id(), item::kDiamond); }
    bool hasCardDot() { return player.has("BTN_Card/IMG_Dian"); }
    static float tapBonus() { return CardModel::getInstance()->getCardSkillsValue(CARD_SKILLS_VALUE::TapDamage); }
    static float secondsBetweenAutoTaps() {
        return RoleModel::getInstance()->getCrystalBaseRole()->getAutoSkill()->calcMaxCD();
    }
    // Reads the first hero in the list, so the player must have one.
    static double heroDamage() {
        return RoleModel::getInstance()->getOpenOrvaneBaseList().front()->getFinalDamage().toDouble();
    }
};

TEST_F(Commerce, TheFreeDrawRevealsACardAndStartsTheCountDown) {
    enter().tap("BTN_Card").screenshot("cards_none");
    EXPECT_TRUE(player.sees("还没有卡牌"));
    player.tap("BTN_Deck").screenshot("decks_none").tap("BTN_Store").screenshot("shop");
    EXPECT_EQ(player.text("Label_FreeDraw"), "可免费占卜一次");
    player.tap("BTN_CardShop").waitFor("Label_Timingend").screenshot("card_shop_free");
    EXPECT_FALSE(player.has("Label_Price1"));

    // One draw in ten or so gives star debris instead of a card.
    for (player.tap("BTN_buyone"); !CardModel::getInstance()->hasActived(); player.tap("BTN_buyone"))
        finishDraw().skipTime(4 * server::kHour).waitFor("Label_Timingend");
    player.waitFor("LayerGetNewCard").screenshot("card_reveal", 1.2f).waitUntilGone("LayerGetNewCard");
    player.screenshot("draw_one").tapAt({360, 200}).waitFor("Label_Timing").screenshot("card_shop");
    // Only hours and minutes are compared, since the reveal has already used up some seconds of
    // the four hours.
    EXPECT_THAT(player.text("Label_Timing"), testing::HasSubstr("03:59:"));
    EXPECT_EQ(player.text("Label_Price1"), "100");
    EXPECT_TRUE(hasCardDot());
    EXPECT_EQ(diamonds(), 0);

    // The free draw is spent and there are no diamonds, so the same button now asks for a
    // recharge.
    player.tap("BTN_buyone").waitForText("您当前的钻石不足").tap("取消");
    player.tap("BTN_back").advance(1.5).screenshot("shop_waiting");
    // Leaves a window of ten seconds for the steps since the draw.
    EXPECT_THAT(player.text("Label_FreeDraw"), testing::MatchesRegex("03:59:5[0-9]后免费"));
    player.skipTime(4 * server::kHour).advance(2);
    EXPECT_EQ(player.text("Label_FreeDraw"), "可免费占卜一次");
    player.tap("BTN_CardShop").waitFor("Label_Timingend").tap("BTN_buyone").waitForText("已经拥有的卡片");
}

TEST_F(Commerce, ShortOfDiamondsThePlayerRechargesAndBuysTheVipPack) {
    enter().tap("BTN_Store").tap("BTN_CardShop").tap("BTN_buyten").screenshot("recharge_question").tap("确定");
    player.waitFor("Label_Next1").screenshot("recharge");
    EXPECT_EQ(player.text("Label_Next1"), "再充6");

    // A cancelled payment must credit nothing and must not stand in the way of ordering the same
    // item again.
    player.tap("IMG_Cost#2").tap("Sdk_Cancel").advance(1);
    EXPECT_EQ(diamonds(), 0);
    player.tap("IMG_Cost#2").waitFor("Sdk_Pay");
    EXPECT_EQ(player.text("Sdk_Product"), "一把钻石");
    pay().waitFor("LayerGetElement").screenshot("recharge_paid");
    EXPECT_EQ(player.text("LayerGetElement"), "钻石 120");
    closeRewards();
    EXPECT_EQ(player.text("Label_Exp"), "60/300");

    // These two bring the VIP points from 60 to 420, past the 300 that the first level asked for.
    player.tap("IMG_Cost#1"), pay(), closeRewards();
    player.tap("IMG_Cost#0"), pay(), closeRewards().screenshot("recharge_bought");
    EXPECT_EQ(player.text("Label_Time"), "月卡剩余30天");
    EXPECT_EQ(player.count("Panel_Cover"), 1);
    // The bar measures progress within the level, not from zero: from 300 to 680, 420 points are
    // 120 / 380, about 31.6 percent.
    EXPECT_NEAR(player.node<LoadingBar>("Bar_Vip").getPercent(), 100. * (420 - 300) / (680 - 300), 0.1);
    // The one covered item is the one that can be bought only once.
    player.tap("IMG_Cost#1").waitForText("该商品只能购买一次");
    player.scrollTo("IMG_Cost#7", "ScrollView_shop").screenshot("recharge_end", 2);

    player.tap("BTN_tequan").waitForText("VIP2特权礼包").screenshot("vip");
    // The price is read from the label, so the diamonds must fall by exactly what the player was
    // shown.
    const double before = diamonds();
    const int price = std::stoi(player.text("Label_xianjia"));
    player.tap("Button_goumai"), closeRewards().screenshot("vip_bought");
    EXPECT_FALSE(player.node<Button>("Button_goumai").isBright());
    EXPECT_EQ(diamonds(), before - price);
    player.tap("Button_xiangyou").tap("Button_goumai").waitForText("vip等级不够");
    // One step to the right led from VIP2 to VIP3. Three of the four taps go down to VIP0, and the
    // last has nowhere to go and brings up the message.
    for (int level = 3; level >= 0; --level)
        player.tap("Button_xiangzuo");
    player.waitForText("已到最小").screenshot("vip_0", 2);

    // Opened from the card shop, the way back only closes.
    player.tap("BTN_tequan").advance(0.1).tap("IMG_TitleBase/BTN_back").waitUntilGone("BTN_tequan").tap("BTN_buyone");
}

TEST_F(Commerce, TheTopVipLevelHasAFullBarAndNoNextLevel) {
    enter({.vipLevel = 15}).tap("BTN_Store").tap("BTN_Recharge").tap("BTN_tequan").screenshot("vip_top");
    EXPECT_TRUE(player.has("Label_Max"));
    EXPECT_FALSE(player.has("Label_Exp"));
    // The screen opens on the last level, so a step to the right is refused at once. The level is
    // high enough for the pack, which leaves the missing diamonds as the reason for the refusal.
    player.tap("Button_xiangyou").waitForText("已到最大").tap("Button_goumai").waitForText("钻石不足");
    player.tap("BTN_back").waitFor("BTN_GemShop");
}

TEST_F(Commerce, TenDrawsGivePiecesForDuplicatesAndCompleteADeck) {
    enter({.diamonds = 900'000}).tap("BTN_Store").tap("BTN_CardShop");
    const double damageBefore = heroDamage();
    player.tap("BTN_buyten").tapAt({360, 200});
    EXPECT_TRUE(player.sees("已经拥有的卡片")) << "a tap closed the result before its items were placed";
    CardModel* model = CardModel::getInstance();
    // Draws until a deck is complete and card 20001 is owned, so the damage checked below has had
    // its chance to rise. The first finishDraw closes the draw made above, the others those made
    // in the body; the large sum of diamonds pays for however many it takes.
    for (finishDraw(); model->getDeckDataInfo().empty() || !model->findOwned(20001); finishDraw())
        player.tap("BTN_buyten");
    EXPECT_GT(heroDamage(), damageBefore);

    int pieces = 0;
    for (const Card_data_Info_Serv& card : model->getCardDataInfo()) {
        // A duplicate turns into pieces, kept by the server under an item of their own: those of
        // card 20001 are item 23001. The client's count must match it for each card.
        EXPECT_EQ(card.num, server.amountOf(player.id(), card.templateId + kPieces));
        pieces += card.num;
    }
    EXPECT_GT(pieces, 0);
    EXPECT_EQ(model->getDeckChipNumFunc(), server.amountOf(player.id(), item::kStarDebris));

    // With all the cards owned, ten draws have nothing new to reveal, so a single tap must close
    // the result.
    receive(cards(20001, 20000 + kCardCount));
    player.tap("BTN_buyten").screenshot("draw_ten", 6).tapAt({360, 200}).advance(0.1);
    EXPECT_FALSE(player.sees("已经拥有的卡片"));
}

TEST_F(Commerce, CardsAndDecksLevelUpAndRaiseTheTap) {
    enter({.items = {{item::kStarDebris, 50}}});
    // Four cards that complete the deck 水晶守望. The sun comes without the moon, which keeps 日月同辉
    // locked until later.
    receive(cards(kSwan, kSwan + 3));
    receive({{kSwan + kPieces, 12}, {kSun, 1}});
    EXPECT_TRUE(hasCardDot());
    const float bonus = tapBonus();
    player.tap("BTN_Card").screenshot("cards_new");
    EXPECT_FALSE(player.has("pagingBar"));

    player.tap("天鹅座").screenshot("card_details");
    // Twelve pieces against a price of 10 leave 2, and the next level asks for 15, so the second
    // attempt further down must fail.
    EXPECT_EQ(player.text("Button_Levelup"), "升级 12/10");
    player.tap("Button_Levelup").screenshot("card_level_up");
    EXPECT_EQ(player.text("Button_Levelup"), "升级 2/15");
    EXPECT_NEAR(tapBonus(), bonus + 0.03, 1e-5);
    player.tap("Button_Levelup").waitForText("天鹅座碎片").screenshot("card_lack", 1.2f).tap("BTN_Close");

    player.tap("水晶守望").screenshot("deck_details").tap("BTN_DeckLevelUp");
    // The first deck level took 20 of the 50 star debris. The tap bonus is counted from the start:
    // 0.03 from the card and 0.10 from the deck make 0.13.
    EXPECT_EQ(player.text("BTN_DeckLevelUp"), "升级 30/40");
    EXPECT_NEAR(tapBonus(), bonus + 0.13, 1e-5);
    player.tap("BTN_Back");
    EXPECT_TRUE(player.sees("Lv2"));

    player.tap("BTN_Back").tap("太阳").tap("日月同辉").screenshot("deck_locked");
    EXPECT_FALSE(player.node<Button>("BTN_DeckLevelUp").isTouchEnabled());

    // A deck that arrives over the open list gets its tile, and spends from the same star debris.
    player.tap("BTN_Back").tap("BTN_Back").tap("BTN_Deck");
    receive({{kMoon, 1}});
    player.tap("日月同辉").tap("BTN_DeckLevelUp").tap("BTN_Back");
    // Twenty more for the second deck leave 10 of the 30.
    EXPECT_EQ(player.text("Label_starDebrisNumber"), "10");
    EXPECT_EQ(player.count("IMG_Deck"), 2);
    // The new moon card has to be seen in the card list as well before the dot may go.
    player.tap("BTN_Back").waitForText("月亮").tap("BTN_close").advance(0.1);
    EXPECT_FALSE(hasCardDot());
}

TEST_F(Commerce, TheRedDotStaysUntilEveryPageWasSeen) {
    enter();
    receive(cards(20001, 20000 + kCardCount));
    // One swipe reaches the second of three pages, so the dot must outlast this visit.
    player.tap("BTN_Card").swipe("PageView_CardList", {-400, 0}).advance(1).tap("BTN_close").advance(0.1);
    EXPECT_TRUE(hasCardDot());

    player.tap("BTN_Card").screenshot("cards");
    // Two swipes reach the last page, whose index is 2 because pages count from 0.
    for (int turn = 0; turn < 2; ++turn)
        player.swipe("PageView_CardList", {-400, 0}).advance(1);
    EXPECT_EQ(player.node<UIPagingIconBar>("pagingBar").getHighlightedPage(), 2);
    player.screenshot("cards_last_page").tap("BTN_Deck").screenshot("decks").tap("BTN_Store").advance(0.1);
    EXPECT_FALSE(hasCardDot());
}

TEST_F(Commerce, ATopLevelCardShowsAllItsSkillsAndNoButton) {
    // The level is written into the stored player before the game is entered, so the client gets
    // it with the login and needs no upgrades.
    player.enterGame({.stage = kQuietStage, .items = {{20005, 1}}},
                     [](server::Player& stored) { stored.edit<server::CardCollection>().levels[20005] = 20; });
    player.tap("BTN_Card").tap("狮子座").screenshot("card_top");
    EXPECT_FALSE(player.has("Button_Levelup"));
    EXPECT_FALSE(player.has("Label_SkillUnlockLevel"));
    EXPECT_TRUE(player.sees("狮子座暴击率提升16%"));
}

TEST_F(Commerce, GemsAndGoldAreBoughtWhileTheDiamondsLast) {
    // The 330 diamonds are exactly what the gold, ten of the first gem and one of the second cost
    // together. If one of these prices changes, the seed must change with it, or the balance below
    // will not be 0.
    enter({.diamonds = 330}).tap("BTN_Store").tap("BTN_GoldShop").waitForText("购买成功！").tap("确定");
    EXPECT_TRUE(MainModel::getInstance()->getCoin().isValid());

    player.tap("BTN_GemShop").screenshot("gem_shop").tap("BTN_buyten#0").screenshot("gem_shop_bought", 1);
    closeRewards().tap("BTN_buyone#1"), closeRewards();
    EXPECT_EQ(player.text("Label_Diamonds"), "0");
    player.screenshot("gem_shop_short");
    EXPECT_EQ(GemModel::getInstance()->getGemItemById(30103)->amount, server.amountOf(player.id(), 30103));

    // Accepting the question leads to the recharge screen; coming back, the gold must be refused
    // too, as nothing is left.
    player.tap("BTN_buyone#0").waitForText("钻石不足,是否前往充值").tap("确定").tap("IMG_TitleBase/BTN_back");
    player.waitUntilGone("BTN_tequan").tap("BTN_back").tap("BTN_GoldShop").waitForText("购买失败！");
}

TEST_F(Commerce, TheShopsVideoPaysAndThenAsksToWait) {
    enter().waitFor("Btn_Video", 30).tap("BTN_Store").tap("BTN_Video");
    player.waitUntil([&] { return MainModel::getInstance()->getDiamond() > 0; }, 15);
    // The player began with no diamonds, so the balance must equal the reward on the label.
    EXPECT_EQ(player.text("Label_Diamonds"), player.text("Label_Get"));
    if (player.has("确定")) player.tap("确定");
    // Four seconds later is still too soon for another video.
    player.advance(4).tap("BTN_Video").waitForText("您观看视频过于频繁");
}

TEST_F(Commerce, PurchasesOutlastALoginAndStayWithTheirAccount) {
    // Visits the recharge screen from the first charge offer and comes back without buying, so the
    // payment that follows is the account's first.
    enter().tap("Btn_First").screenshot("first_charge").tap("Btn_Recharge").tap("BTN_tequan").tap("BTN_back");
    player.tap("Btn_Close").tap("Btn_Power").screenshot("power").tap("双子之力/Btn_Activation");
    pay(), closeRewards().screenshot("power_bought");
    EXPECT_FALSE(player.node<Button>("双子之力/Btn_Activation").isBright());
    // The interval is still 0 right after paying; the bought one is read after the restart below.
    EXPECT_EQ(secondsBetweenAutoTaps(), 0);

    // Having paid once, the player can claim the first charge gift, and the offer then leaves the
    // main scene.
    player.tap("Btn_Close").tap("Btn_First").screenshot("first_charge_ready").tap("Btn_Get"), closeRewards();
    EXPECT_FALSE(player.node<Button>("Btn_Get").isBright());
    player.tap("Btn_Close").advance(0.1);
    EXPECT_FALSE(player.has("Btn_First"));

    player.restartGame();
    EXPECT_FALSE(player.has("Btn_First"));
    // Three taps a second, restored from the server along with the cards and star debris checked
    // next.
    EXPECT_FLOAT_EQ(secondsBetweenAutoTaps(), 1.f / 3);
    player.tap("BTN_Card").waitForText("太阳").tap("BTN_Deck");
    EXPECT_EQ(player.text("Label_starDebrisNumber"), "60");
    player.tap("BTN_Store").tap("BTN_Recharge").tap("BTN_tequan").tap("Button_goumai"), closeRewards();

    // Changes accounts within the same running game, so models that outlive the login must drop
    // what the first account bought. The new player starts at VIP1, which makes its pack
    // affordable by level and its button bright unless the first account's purchase lingers.
    player.tap("BTN_back")
        .tap("BTN_Close")
        .advance(0.1)
        .logOut()
        .logIn(server.createPlayer({.stage = kQuietStage, .vipLevel = 1}));
    EXPECT_TRUE(player.has("Btn_First"));
    EXPECT_EQ(secondsBetweenAutoTaps(), 0);
    player.tap("Btn_Power");
    EXPECT_TRUE(player.node<Button>("双子之力/Btn_Activation").isBright());
    player.tap("Btn_Close").tap("BTN_Card").waitForText("还没有卡牌").tap("BTN_Deck");
    EXPECT_EQ(player.text("Label_starDebrisNumber"), "0");
    player.tap("BTN_Store").tap("BTN_Recharge").tap("BTN_tequan").waitForText("VIP1特权礼包");
    EXPECT_TRUE(player.node<Button>("Button_goumai").isBright());
}

TEST_F(Commerce, AnUnansweredPurchaseBlocksTheNextOnlyUntilItIsGivenUp) {
    // Without this the player would wait for replies that a stopped server cannot send.
    enter({.diamonds = 1000}).setWaitsForReplies(false);
    server.stop();
    // These call the controllers directly, and the result tells whether a request was accepted.
    const auto order = [] { return ChargeController::getInstance()->sendOrderMsg(1003); };
    const auto draw = [] { return ShopController::getInstance()->sendChouCardMessage(101001, Batch::One, false); };
    EXPECT_TRUE(order());
    // The gem purchase stays pending in the shop's controller and so blocks the card draw below.
    // The charge has its own pending order, which is why both of these first requests are
    // accepted.
    EXPECT_TRUE(ShopController::getInstance()->sendBuyGemMessage(100001, Batch::One));
    EXPECT_FALSE(order());
    EXPECT_FALSE(draw());
    player.waitForText("上一次购买未完成").waitForText("上一次抽卡未完成");

    // Giving up the reconnection releases the pending request in each controller; both have to be
    // told.
    ChargeController::getInstance()->onNetworkStateChanged(enLocalState::ReconnectGivenUp, "");
    ShopController::getInstance()->onNetworkStateChanged(enLocalState::ReconnectGivenUp, "");
    // A reply that arrives after its order was given up has nothing to belong to and must be
    // ignored, even though it is well formed.
    ChargeController::getInstance()->onRecvMessage(msg::ChargeOrder, R"({"result":1,"data":{"data":{"orderNo":"1"}}})");
    EXPECT_FALSE(player.advance(0.5).has("Sdk_Pay")) << "a reply to no order opened the pay dialog";
    // Both controllers accept requests again, although the server never answered the first ones.
    EXPECT_TRUE(order());
    EXPECT_TRUE(draw());
}

} // namespace
} // namespace orvane::test
