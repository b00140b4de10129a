/*
 * Plays the arena and the rankings: races, settlements, purchases, the score store, the ladder and
 * its rewards. Tests first arrange the ladder on the server, then enter through the HUD and
 * compare labels with the client's models. A challenge passes through count-down, race and
 * settlement, and ends with the normal waves running again, which several tests check last.
 * Replies objects count server messages from the moment they are declared, so the place of the
 * declaration decides what a count covers.
 */
#include "engine/ui/Button.h"
#include "game/equipment/EquipModel.h"
#include "game/events/arena/AreaModel.h"
#include "game/events/rank/RankModel.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/player/scene/MainScene.h"
#include "server/rules/shared/Ladder.h"
#include "server/world/Player.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/WireClient.h"

namespace orvane::test {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

// One place below the 200 that the reward screen names as its limit, so a player here has no
// reward yet.
constexpr int kFootOfTheLadder = 201;
constexpr int kRareFragment = 41131;

class Arena : public BattleJourney {
protected:
    // Overrides the stage in the seed, so a test cannot choose its own. The rank is set by a swap,
    // which gives its former holder the player's old place and keeps one player to a rank. Returns
    // once opponents are listed.
    void enterArena(PlayerSeed seed = {}, int rank = kFootOfTheLadder) {
        seed.stage = kQuietStage;
        player.enterGame(seed, [rank](server::Player& seeded) {
            const int joinedAt = server::arenaRank(seeded);
            seeded.world().edit<server::Ladder>().swap(joinedAt, rank);
        });
        player.tap("Button_PVP").waitFor("op_info");
    }
    // The limit covers count-down and race together, for callers that wait right after the
    // challenge.
    void awaitResult() { player.waitFor("LayerArenaSettlement", 22); }
    // Follows the way back in order: the race's layer goes, the skill bar returns, a whole wave
    // stands, and the fight is a normal one again.
    void expectWavesToResume() {
        player.waitUntilGone("LayerFightPvp").waitFor("LayerSkill");
        waitForMonsters();
        EXPECT_EQ(fight().getFightType(), FIGHT_TYPE::Normal);
    }
};

TEST_F(Arena, AWinSwapsTheRanksAndTheWavesResume) {
    enterArena({.skin = 5, .heroes = 5, .heroLevel = 30});
    player.screenshot("arena");
    EXPECT_EQ(player.count("op_info"), 4);
    EXPECT_EQ(player.text("Label_paimingS"), "201名");
    EXPECT_EQ(player.text("Label_fenshu"), "10/10");
    // Read before the race, because a win gives this rank to the player and changes the list.
    const int target = AreaModel::getInstance()->getEnemyList().front().ranking;
    Replies results(msg::ArenaResult);

    // The tap on the field must not cut the count-down short, and the HUD and the arena screen are
    // hidden meanwhile.
    player.tap("Panel_1/op_info").screenshot("arena_countdown", 0.3f).tapAt(kOnTheField);
    EXPECT_TRUE(player.has("LayerCountDown"));
    EXPECT_FALSE(player.has("AreaLayer") || player.has("BTN_Role"));
    // Fourteen seconds into the race there must be no result yet, neither a reply nor the skill
    // bar of normal fights.
    player.screenshot("arena_start", 2.2f).waitFor("LayerFightPvp").advance(6).screenshot("arena_race").advance(8);
    EXPECT_FALSE(player.has("LayerSkill"));
    EXPECT_EQ(results.count, 0);

    awaitResult();
    player.screenshot("arena_won", 1.5f);
    EXPECT_EQ(results.count, 1);
    // The first label is the new rank and the second the old one. An opponent at 180 would give
    // "↑21", from 201 - 180.
    EXPECT_EQ(player.text("Label_paimingSL1"), std::to_string(target));
    EXPECT_EQ(player.text("Label_paimingSL2"), "201");
    EXPECT_EQ(player.text("Label_paimingtisheng"), "↑" + std::to_string(kFootOfTheLadder - target));
    EXPECT_EQ(player.text("Label_shanghaiSL1"), fight().getTotalDamage().toString(true));
    EXPECT_THAT(player.texts("Panel_Reward"), Contains("竞技积分"));

    player.tapAt({360, 700}).waitUntilGone("LayerArenaSettlement");
    EXPECT_EQ(player.text("Label_paimingS"), std::to_string(target) + "名");
    EXPECT_EQ(player.text("Label_fenshu"), "9/10");
    EXPECT_EQ(MainModel::getInstance()->getPvpStore(), 30);
    EXPECT_EQ(MainModel::getInstance()->getShiningStone(), 10);
    // The arena screen is back after the settlement, and the waves are expected once it is closed.
    player.tap("Button_guanbi").waitUntilGone("AreaLayer");
    expectWavesToResume();
}

TEST_F(Arena, ALossKeepsTheRankEvenIfTheScreenWasClosedDuringTheCountDown) {
    enterArena({}, 40);
    // A copy, so the expected values stay as they were at the challenge. Index 1 is the opponent
    // shown in Panel_2.
    const Area_Eneny_Info opponent = AreaModel::getInstance()->getEnemyList()[1];
    player.tap("Panel_2/op_info");
    MainScene::running()->getMainInfoLayer()->hideOthersView(); // as a tutorial step does

    awaitResult();
    player.screenshot("arena_lost", 1.5f);
    EXPECT_FALSE(player.has("Image_shengli_1"));
    EXPECT_EQ(player.text("Label_paimingS1"), "40");
    EXPECT_EQ(player.text("Label_paimingS2"), std::to_string(opponent.ranking));
    EXPECT_EQ(player.text("Label_shanghaiS2"), opponent.dps.toString(true));

    // Declared after the result, so it counts just what closing the settlement asks for: nothing,
    // since there is no arena screen left to fill.
    Replies homes(msg::ArenaHome);
    player.tapAt(kOnTheField);
    expectWavesToResume();
    EXPECT_EQ(homes.count, 0);
}

// The server refuses the result of a race whose opponent it no longer offers: the game says why, shows no result,
// leaves the arena and fights its waves again, as it was.
TEST_F(Arena, ARefusedResultLeavesTheArenaAndTheWavesResume) {
    enterArena({.heroes = 3, .heroLevel = 30});
    Replies results(msg::ArenaResult);
    const int opponent = AreaModel::getInstance()->getEnemyList().front().ranking;
    player.tap("Panel_1/op_info").tapAt(kOnTheField).waitFor("LayerFightPvp", 5);
    // As on another device of the player's, a refresh draws other opponents.
    server.withPlayer(player.id(), [opponent](server::Player& stored) {
        const server::Rules::Handler& home = stored.world().rules().routes.at(msg::ArenaHome).handler;
        Json::Value refresh;
        refresh["flag"] = 1;
        // Performing a refresh is a side effect of the argument; this only tells whether the
        // challenged rank is still among the opponents shown.
        const auto offers = [&](const Json::Value& shown) {
            for (const Json::Value& other : shown["otherList"])
                if (other["ranking"].asInt() == opponent) return true;
            return false;
        };
        // The condition does the work, one refresh per pass. A draw may offer the same opponent
        // again, so up to three are made, and the loop ends early once he is gone.
        for (int tries = 0; tries < 3 && offers(home(stored, server::Request(refresh)).value()); ++tries) {
        }
    });

    player.waitForText("对手已变化，请重新挑战", 20).screenshot("arena_refused");
    // A reply did come; what must be missing is the settlement screen.
    EXPECT_EQ(results.count, 1);
    EXPECT_FALSE(player.has("LayerArenaSettlement"));
    player.waitUntilGone("LayerFightPvp");
    expectWavesToResume();
    EXPECT_TRUE(player.has("BTN_Role") && player.has("AreaLayer")) << "the HUD and its screens are back";
    EXPECT_TRUE(MainScene::running()->getChildByName("LayerChat")->isVisible());
    EXPECT_EQ(player.text("Label_paimingS"), "201名");
    EXPECT_EQ(player.text("Label_fenshu"), "10/10") << "a refused result costs no challenge";
}

TEST_F(Arena, ChallengesAreBoughtWithDiamondsOnceTheyRunOut) {
    // Enough for one purchase at 20 but not for two: 30 - 20 leaves 10.
    const TestAccount account = server.createPlayer({.diamonds = 30, .stage = kQuietStage});
    // Uses up the ten challenges by bare messages, without playing ten races, before the game
    // itself logs in.
    WireClient earlier(server, account);
    const int opponent = earlier.request(msg::ArenaHome, {{"flag", 0}})["otherList"][0]["ranking"].asInt();
    for (int fights = 0; fights < 10; ++fights)
        earlier.request(msg::ArenaResult, {{"ranking", opponent}, {"flag", 0}});

    // The refusal has to come before the count-down starts.
    player.launch().logIn(account).tap("Button_PVP").tap("Panel_5/op_info").waitForText("挑战次数已用完");
    EXPECT_FALSE(player.has("LayerCountDown"));
    player.advance(2)
        .tap("Button_goumai")
        .waitForText("是否花费20钻石购买挑战次数?")
        .screenshot("arena_buy")
        .tap("确定");
    EXPECT_EQ(player.text("Label_fenshu"), "1/10");
    EXPECT_EQ(MainModel::getInstance()->getDiamond(), 10);
    // The 10 diamonds left do not cover a second purchase.
    player.tap("Button_goumai").tap("确定").waitForText("钻石不足");
}

TEST_F(Arena, ARefreshLocksItsButtonForFiveSeconds) {
    // The second place puts the player's name on the podium label read at the end.
    enterArena({.nickname = "WanderingOne", .vipLevel = 12}, 2);
    Replies homes(msg::ArenaHome);
    // After 2.2 seconds 2.8 remain, which the message rounds up to 3. Two more seconds leave 0.8,
    // so the button is still away and returns within the next second.
    player.tap("Button_huanduishou_1").screenshot("arena_refresh", 2.2f);
    player.tap("Button_huanduishou_2").waitForText("还需3秒可刷新").advance(2);
    EXPECT_FALSE(player.has("Button_huanduishou_1"));
    player.waitFor("Button_huanduishou_1", 1);
    // The tap on the locked button must not have sent a request.
    EXPECT_EQ(homes.count, 1);
    EXPECT_EQ(player.text("Label_nicheng_2nd"), "WanderingOne");
}

TEST_F(Arena, ScoreIsSpentInTheStore) {
    enterArena({.items = {{item::kArenaScore, 450}, {item::kShiningStone, 7}}}, 150);
    player.tap("Button_jingjichangshangdian").screenshot("arena_store").tap("Image_gudingdi/Button_duihuan");
    EXPECT_EQ(player.text("Label_yongyou"), "7");
    // The amount starts at 1, so +10 and -1 make 10, at 30 points apiece 300.
    player.tap("Button_jia10").tap("Button_jian1").screenshot("arena_exchange");
    EXPECT_EQ(player.text("LayerExchange/Label_huobi"), "300");
    // From 10, minus ten stops at the minimum, so the next minus one is refused with a message.
    player.tap("Button_jian10").tap("Button_jian1").waitForText("购买个数已最小");
    // 50 is cut to the 20 on offer, which cost 600. With 450 points the purchase is refused, and
    // the dialog stays open for the next amount.
    player.type("TextField_shuliang", "50").tap("Button_jia1").waitForText("购买个数已最大");
    EXPECT_EQ(player.text("LayerExchange/Label_huobi"), "600");
    player.tap("Button_queding").waitForText("积分不足");
    // Two cost 60: 450 - 60 = 390 points and 20 - 2 = 18 exchanges are left. The stones go from 7
    // to 47, so one exchange pays 20.
    player.type("TextField_shuliang", "2").tap("Button_queding").waitForText("购买成功").waitUntilGone("LayerExchange");
    EXPECT_EQ(player.text("Label_huobi"), "390");
    EXPECT_EQ(player.text("Image_gudingdi/Label_duihuancishu"), "今天还可以兑换18个");
    EXPECT_EQ(MainModel::getInstance()->getShiningStone(), 47);

    // Two presses of +10 ask for more than is on offer. The amount ends at 15, which also uses up
    // the exchanges for this article.
    player.tap("逐月长弓碎片/Button_duihuan").tap("Button_jia10").tap("Button_jia10").tap("Button_queding");
    EXPECT_EQ(player.text("逐月长弓碎片/Label_daojushuliang"), "(15/15)");
    EXPECT_EQ(EquipModel::getInstance()->getEquipFragNum(kRareFragment), 15);
    player.tap("逐月长弓碎片/Button_duihuan").waitForText("兑换次数已用完");

    // This article asks for a rank within the first 10; at rank 150 it shows the condition and its
    // button takes no touches.
    player.scrollTo("海皇神戟碎片/Label_duihuancishu", "TableView_Goods").screenshot("arena_store_locked", 2);
    EXPECT_EQ(player.text("海皇神戟碎片/Label_duihuancishu"), "排名进入:10");
    EXPECT_FALSE(player.node<Button>("海皇神戟碎片/Button_duihuan").isTouchEnabled());
    player.tap("Button_fanhui").waitUntilGone("LayerArenaStore");
}

TEST_F(Arena, TheOwnRowIsFoundOnTheLadder) {
    enterArena({}, 120);
    const std::string ownRow = "IMG_BaseRankList/" + player.account().nickname;
    player.tap("Button_paihangbang").screenshot("arena_ladder");
    // Rank 120 is not among the rows the ladder opens with.
    EXPECT_FALSE(player.has(ownRow));
    // The button works both ways: the first tap goes to the own row, the second back to the top
    // with its three special rows.
    player.tap("Panel_MyRank/BTN_House").screenshot("arena_ladder_own", 0.5f);
    EXPECT_TRUE(player.has(ownRow));
    player.tap("Panel_MyRank/BTN_House").advance(0.5);
    EXPECT_EQ(player.count("IMG_Rank1_3"), 3);
    player.tap("IMG_BaseRankList/BTN_House").waitForText("功能未开放,敬请期待");
}

TEST_F(Arena, RankRewardsShowTheOwnBandOrHowToEarnOne) {
    enterArena();
    player.tap("Button_jiangli").screenshot("arena_rewards_none");
    EXPECT_EQ(player.text("Panel_Own/Label_Tips"), "200名内即可获得每日奖励");
    player.tap("Button_fanhui").tap("Button_guanbi");

    // Moves the player up on the server while the game runs. The arena was closed before and is
    // opened again after, so that the new rank is fetched.
    server.withWorld([](server::World& world) { world.edit<server::Ladder>().swap(kFootOfTheLadder, 15); });
    player.tap("Button_PVP").waitFor("op_info").tap("Button_jiangli").drag("IMG_RewardList", {0, 300}).advance(0.5);
    player.screenshot("arena_rewards");
    EXPECT_EQ(player.text("Label_MyRank"), "15");
    EXPECT_EQ(player.text("Panel_Own/Panel_Item1"), "90");
    EXPECT_THAT(player.text("Panel_Own/Label_Tips"), HasSubstr("邮件"));
}

using Rankings = BattleJourney;

TEST_F(Rankings, SwitchToDamageAndFilterByAConstellation) {
    player.enterGame({.skin = 5, .stage = kQuietStage, .heroes = 4, .heroLevel = 20});
    player.tap("Button_Rank").screenshot("rankings");
    EXPECT_EQ(player.text("Panel_MyRank/Label_Information"), "小屋经营:101关");
    player.tap("BTN_Damage");
    EXPECT_THAT(player.text("IMG_RankPanel/Label_Information"), HasSubstr("星座秒伤:"));

    // Leo is ticked after Taurus and replaces it, since all rows then have skin 5. The player was
    // created with that skin and so appears in the filtered list.
    player.tap("BTN_Filter")
        .tap("CheckBox_Taurus")
        .tap("CheckBox_Leo")
        .screenshot("rankings_filter")
        .tap("BTN_Confirm");
    player.tap("Panel_MyRank/BTN_House").screenshot("rankings_leo");
    EXPECT_TRUE(player.has("IMG_RankPanel/" + player.account().nickname));
    for (const _rank_node_param& row : RankModel::getInstance()->getRankParamList())
        EXPECT_EQ(row.skinType, 5);
    EXPECT_THAT(player.node<Button>("BTN_Filter").getTexturePath(), EndsWith("btn_5.png"));

    // Starts counting after the first filter was applied. The first confirmation repeats Leo, and
    // the second unticks it and leaves no choice.
    Replies rankings(msg::Ranking);
    player.tap("BTN_Filter").tap("BTN_Confirm").tap("BTN_Filter").tap("CheckBox_Leo").tap("BTN_Confirm");
    EXPECT_EQ(rankings.count, 0) << "Neither the same choice nor none asks again.";

    // The player is no Pisces, so the own panel has no name to show under this filter.
    player.tap("BTN_Charm").tap("BTN_Filter").tap("CheckBox_Pisces").tap("BTN_Confirm").screenshot("rankings_charm");
    EXPECT_FALSE(player.has("Panel_MyRank/Label_Name"));
    EXPECT_EQ(player.count("IMG_Rank1to3"), 3) << "Another ranking starts at its top.";
    player.tap("RankLayer/BTN_Close").waitUntilGone("RankLayer");
    // Closing the screen also empties the model's list.
    EXPECT_EQ(RankModel::getInstance()->getRankCount(), 0);
}

// Plays with the default seed, whose stage is too early for either feature, so both buttons answer
// with the stage they need.
TEST_F(Rankings, AreClosedToABeginnerLikeTheArena) {
    player.enterGame().tap("Button_Rank").tap("Button_PVP").waitForText("关后开放");
    EXPECT_FALSE(player.has("RankLayer") || player.has("AreaLayer"));
}

} // namespace
} // namespace orvane::test
