/*
 * Plays fights on the battlefield through waves, bosses, arena races, coins and formations. A wave
 * opens with an intro and falling stars, then its monsters stand on the field, and its end is
 * settled with the server before the next begins. Many tests aim at a moment inside that cycle, so
 * they step time by frames or stop listening for replies to act while a settlement is under way.
 * The fight model, its controller and the click skill are shared singletons, and several tests
 * check that their counters and callbacks do not leak into the next fight or account.
 */
#include "engine/scene/TouchDispatcher.h"
#include "engine/ui/Text.h"
#include "game/battle/FightController.h"
#include "game/battle/LayerFighter.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/battle/views/FormationPanel.h"
#include "game/battle/views/GoldDrops.h"
#include "game/battle/views/UIOrvane.h"
#include "game/events/arena/AreaController.h"
#include "game/events/arena/AreaModel.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/Armatures.h"
#include "game/player/MainModel.h"
#include "game/player/scene/BgManager.h"
#include "game/player/scene/MainScene.h"
#include "game/social/guide/GuideManager.h"
#include "server/world/World.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Readings.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Counter = enDATA_TIMES_TYPE;

// The banner that opens a fight. Its clip name follows the wave, "1" for the first and "2" for the
// second, and tests use its going as the sign that the stars begin.
constexpr const char* kIntro = "Ani_Brevik_Bosschuxian";
constexpr const char* kCoin = "Ani_Brevik_jinbidiaoluo";

class Battle : public BattleJourney {
protected:
    // Checks the condition before each tap, so it may not tap at all. The limit of 300 taps means
    // at least 30 seconds of game time. A failed ASSERT leaves just this helper, and the calling
    // test goes on.
    void tapUntil(const std::function<bool()>& done) {
        for (int taps = 0; !done(); ++taps) {
            ASSERT_LT(taps, 300) << "Tapping does not get there.";
            tapTheField();
        }
    }
    // Stops in the frame that sends the settlement, before the reply can be heard.
    void winWithoutHearingTheReply() {
        // All monsters must be on the field before they are weakened; then the heroes finish them
        // without any taps.
        waitForMonsters();
        weakenMonsters();
        // Waiting for replies is off just for this step, so the frame in which the settlement goes
        // out is not followed by its answer. It is switched on again for the steps after.
        player.setWaitsForReplies(false).waitUntil([] { return fight().isSettling(); }, 30, "the wave to fall");
        player.setWaitsForReplies(true);
    }
    // Starts a race without the arena screen, against an opponent of whom just the damage is
    // filled in. The server does not know him and will refuse the result.
    void enterArena(double opponentDamage) {
        MainScene::running()->enterPvp();
        AreaController::getInstance()->handlePvpFight({.dps = ValueUnit(opponentDamage, "")});
    }
    // What the server credits the player with from now on.
    std::shared_ptr<std::map<server::Deed::Kind, int>> recordDeeds() {
        // Shared, because the handler stored in the server's rules keeps using the map after this
        // function has returned.
        auto deeds = std::make_shared<std::map<server::Deed::Kind, int>>();
        server.withWorld([deeds](server::World& world) {
            // rules() gives read-only access, hence the cast. The handler is added to those
            // already there, so deeds keep their normal effect, and the amounts are summed per
            // kind.
            const_cast<server::Rules&>(world.rules()).deed += [deeds](server::Player&, const server::Deed& deed) {
                (*deeds)[deed.kind] += static_cast<int>(deed.amount);
            };
        });
        return deeds;
    }
    // The pause lets a dropped hero reach its place before the position is read.
    Vec2 slotOf(const std::string& hero) { return player.advance(0.3).node(hero).getPosition(); }
};

TEST_F(Battle, AWaveWalksInAndTheHeroStrikesAlone) {
    player.enterGame();
    EXPECT_EQ(player.node<Armature>(kIntro).getClipName(), "1");
    player.screenshot("battle-intro", 0.1f).waitUntilGone(kIntro).screenshot("battle-stars", 0.45f);
    EXPECT_GT(player.node("Stars").getChildrenCount(), 0);
    // While the stars are falling no monster can be hit yet.
    EXPECT_THAT(fight().getAllValidMonster(), IsEmpty());

    waitForMonsters();
    UIMonster* monster = monsters().front();
    const Vec2 start = monster->getPosition();
    player.advance(0.3);
    EXPECT_GT(monster->getPosition().distance(start), 1);
    // Nothing has been tapped so far, so the damage can only come from the hero's own strikes.
    EXPECT_TRUE(fight().getTotalDamage().isValid());
    EXPECT_EQ(player.node<UIOrvane>("Hero_1").getActor()->getClipName(), "atk");
    EXPECT_THAT(player.texts("MonsterField"), IsEmpty()) << "Only taps show numbers.";
}

TEST_F(Battle, ATapStopsItsMonsterForAMomentAndShowsTheDamage) {
    player.enterGame({.stage = 10009, .crystalLevel = 9});
    waitForMonsters();
    UIMonster* monster = monsters().back();
    // Touches just above the point where the monster stands, which is part of its body.
    player.tapAt(monster->getPosition() + Vec2{0, 1}).advance(0.05).screenshot("battle-tap", 0.03f);
    EXPECT_THAT(std::string(monster->getActor()->getClipName()), testing::StartsWith("hit_"));
    EXPECT_THAT(player.texts("MonsterField"), testing::SizeIs(1));
    EXPECT_GT(monster->getDamagePercent(), 0);
    // getCurHP() counts damage taken, not health left: 250 of a maximum of 1000 is a damage of 25
    // percent, and the monster dies when the two meet.
    EXPECT_NEAR(monster->getDamagePercent(),
                monster->getMonster()->getCurHP() / monster->getMonster()->getMaxHP() * 100, 0.01);

    player.advance(1);
    // A second later the monster walks on and its number has faded.
    EXPECT_THAT(std::string(monster->getActor()->getClipName()), testing::StartsWith("walk_"));
    EXPECT_THAT(player.texts("MonsterField"), IsEmpty());
}

// A critical tap shows its number larger, in white with a black edge, and shakes the screen. Then, like any tap, it
// rests a twentieth of a second, and a touch in that time is lost.
TEST_F(Battle, ACriticalTapStandsOutShakesTheScreenAndTapsRestAMoment) {
    player.enterGame({.stage = kToughStage});
    waitForMonsters();
    Node& field = player.node("MonsterField");
    // Searches the whole tree below the field, since a number may hang at any depth.
    const auto numbers = [&field] {
        std::vector<const Text*> found;
        const std::function<void(const Node&)> visit = [&](const Node& node) {
            for (const auto& child : node.getChildren()) {
                if (const auto* text = dynamic_cast<const Text*>(&*child)) found.push_back(text);
                visit(*child);
            }
        };
        visit(field);
        return found;
    };
    // The shake runs as an action on the back layer, so a running action there stands for it.
    const auto isShaking = [] {
        return BgManager::getInstance()->getBgLayer(enBG_TYPE::Back)->getNumberOfRunningActions() > 0;
    };
    struct Look {
        float size;
        Color color, edge;
        bool operator==(const Look&) const = default;
    };
    // The edge is a text node of its own, a child of the number, and its color is read from there.
    const auto lookOf = [](const Text& number) {
        return Look{number.getFontSize(), number.getVirtualRenderer()->getColor(),
                    number.getChildByName("CHILD_UP")->getColor()};
    };
    auto& touches = Director::getInstance()->getTouchDispatcher();
    // Press and lift go straight to the dispatcher with no frame between, so that several touches
    // can fall into one frame.
    const auto touch = [&] {
        touches.press(kOnTheField);
        touches.lift(kOnTheField);
    };

    for (const bool critical : {false, true}) {
        // The bonus adds up: -100 rules out critical taps in the first pass, and +200 on top
        // leaves +100 in the second, so chance plays no part.
        getClickSkill()->addCritClickByActiveSkill(critical ? 200 : -100);
        player.advance(1);
        touch();
        player.advance(2.f / 60);
        ASSERT_THAT(numbers(), testing::SizeIs(1));
        const Look expected =
            critical ? Look{60, colors::kWhite, colors::kBlack} : Look{42, {0, 114, 255}, colors::kWhite};
        EXPECT_TRUE(lookOf(*numbers().front()) == expected) << critical;
        EXPECT_EQ(isShaking(), critical);
        if (critical) player.screenshot("battle-critical", 0.05f);
    }

    player.advance(1);
    const int before = fight().getTimes(Counter::Taps);
    // A twentieth of a second is three frames. The first touch counts and starts the rest, the
    // second falls into the same frame, the third comes one frame later; after two more frames the
    // rest is over and the next one counts.
    touch(), touch();
    player.advance(1.f / 60);
    touch();
    player.advance(2.f / 60);
    EXPECT_EQ(fight().getTimes(Counter::Taps), before + 1) << "Two touches in a frame and one in the rest are lost.";
    touch();
    player.advance(1.f / 60);
    EXPECT_EQ(fight().getTimes(Counter::Taps), before + 2);
}

TEST_F(Battle, AKillDropsACoinThatATapSendsToTheHud) {
    player.enterGame({.stage = kToughStage});
    waitForMonsters();
    UIMonster* victim = monsters().back();
    // The maximum is set a hair above the damage already taken, so that the next hit kills
    // whatever the stage.
    victim->getMonster()->setMaxHP(victim->getMonster()->getCurHP() + 0.001);
    player.tapAt(victim->getPosition() + Vec2{0, 1}).waitFor(kCoin).screenshot("battle-coin", 1);

    // Held by a reference, so that its last position can still be read after the scene has let go
    // of it.
    const RefPtr<Node> coin = &player.node(kCoin);
    // The coin leaves the list of those lying about at once, though its picture is still flying to
    // the HUD.
    player.tapAt(coin->getPosition() - Vec2{0, 40});
    EXPECT_THAT(player.node<GoldDrops>("GoldDrops").getCoins(), IsEmpty());
    player.waitUntilGone(kCoin, 1);
    EXPECT_LT(coin->getPosition().distance(MainScene::running()->getCoinImgWPos() + Vec2{75, 0}), 1);
}

TEST_F(Battle, AClearedWaveIsSettledOnceAndTheNextBegins) {
    player.enterGame({.crystalLevel = 9});
    Replies settlements(msg::FightSettlement);
    const auto deeds = recordDeeds();
    waitForMonsters();
    tapUntil([] { return fight().isAllMonsterDead(); });
    // Read before the next wave begins, because that sets the counters back to zero.
    const int taps = fight().getTimes(Counter::Taps), critical = fight().getTimes(Counter::CriticalTaps);
    EXPECT_GT(taps, 0);

    player.waitUntil([] { return place().second == 2; });
    EXPECT_EQ(fight().getTimes(Counter::Taps), 0);
    EXPECT_GT(gold(), 0);
    EXPECT_NEAR(gold(), server.amountOf(player.id(), item::kGold), 0.01);
    EXPECT_EQ(player.node<Armature>(kIntro).getClipName(), "2");
    EXPECT_EQ(player.text("IMG_Progress/Label_wave"), "2/3") << "The counter moves before the banner shows.";
    EXPECT_EQ(player.text("IMG_Progress/Label_Satisfied"), "0%");
    EXPECT_EQ(settlements.count, 1);
    // The server must be credited with the same taps that the client counted. Other deeds may
    // occur as well, hence a superset.
    EXPECT_THAT(*deeds, testing::IsSupersetOf({Pair(server::Deed::Tapped, taps), Pair(server::Deed::WonWave, 1)}));
    // The lookup gives 0 if no critical tap was recorded, which then matches a count of 0.
    EXPECT_EQ((*deeds)[server::Deed::TappedCritically], critical);
}

TEST_F(Battle, ALostBossLoopsTheLastWaveUntilItIsCalledAndBeaten) {
    player.enterGame({.stage = kToughEvening, .wave = 3});
    Replies settlements(msg::FightSettlement);
    winWithoutHearingTheReply();
    // Winning the last wave of a stage brings on the boss by itself.
    player.waitUntil([] { return fight().getFightType() == FIGHT_TYPE::Boss; }).screenshot("battle-boss-intro", 0.9f);
    waitForMonsters();
    // Nobody helps the hero here, so the boss outlasts the time and the game falls back to a
    // normal wave. The lost fight sends no settlement: the count is still the one of the won wave.
    player.screenshot("battle-boss", 2).waitUntil([] { return fight().getFightType() == FIGHT_TYPE::Normal; }, 30);
    EXPECT_EQ(settlements.count, 1);
    EXPECT_THAT(place(), Pair(kToughEvening, 3));

    // Once a boss was lost, winning the last wave repeats that wave and does not call the boss
    // again.
    winWithoutHearingTheReply();
    waitForMonsters();
    EXPECT_THAT(place(), Pair(kToughEvening, 3));

    // The boss has the stage number after the evening's, so beating it leads to kToughEvening + 2.
    // Three won fights make three settlements, the repeated wave included.
    player.tap("BTN_Boss");
    winWithoutHearingTheReply();
    player.screenshot("battle-spoils", 1);
    waitForMonsters();
    EXPECT_THAT(place(), Pair(kToughEvening + 2, 1));
    EXPECT_EQ(settlements.count, 3);
}

TEST_F(Battle, ARefusedSettlementShowsWhyAndStartsNoFight) {
    player.enterGame();
    // Moves the client from wave 1 to wave 3 while the server stays at 1, so the settlement names
    // a wave the server does not expect.
    for (int wave = 0; wave < 2; ++wave)
        BarrierModel::getInstance()->fightEndUpdate(true); // ahead of the server
    winWithoutHearingTheReply();
    player.waitForText("关卡进度异常").advance(5);
    // After the refusal the game stands still: the wave does not advance, no gold is paid and no
    // new fight begins.
    EXPECT_FALSE(fight().isFighting());
    EXPECT_THAT(place(), Pair(10001, 3));
    EXPECT_EQ(server.amountOf(player.id(), item::kGold), 0);
}

TEST_F(Battle, ABreakLeavesNeitherStarsNorAnArmedTapBehind) {
    player.enterGame({.stage = kToughStage}).waitUntilGone(kIntro).advance(0.5);
    ASSERT_GT(player.node("Stars").getChildrenCount(), 0);
    // Arms a tap on the first monster right before the break; the count of zero at the end shows
    // that it did not land in the next fight.
    getClickSkill()->launch(fight().getMonsterById(1));

    FightController::getInstance()->breakFight(FIGHT_TYPE::Boss);
    // The break clears the stars at once, without a frame in between.
    EXPECT_EQ(player.node("Stars").getChildrenCount(), 0);
    FightController::getInstance()->handleFight(FIGHT_TYPE::Next);
    waitForMonsters();
    EXPECT_EQ(fight().getTimes(Counter::Taps), 0);
}

TEST_F(Battle, AWaveCanBeBroughtInAtOnceAndTapsSwitchedOff) {
    player.enterGame({.stage = kToughStage});
    waitForMonsters();
    MonsterField& field = player.node<MonsterField>("MonsterField");
    // Takes the views away and puts the wave back without its intro, so there must be one view for
    // each monster in the model.
    field.clear();
    field.bornImmediately(FIGHT_TYPE::Normal);
    EXPECT_EQ(monsters().size(), fight().getAllMonster().size());

    player.advance(1);
    // Off comes first: its tap leaves the counter at 0, and the one after switching on brings it
    // to 1.
    for (const bool on : {false, true}) {
        player.node<LayerFighter>("LayerFighter").enableClick(on);
        tapTheField();
        EXPECT_EQ(fight().getTimes(Counter::Taps), on ? 1 : 0);
    }
}

TEST_F(Battle, AReplyThatComesAfterTheBossWasCalledDoesNotWinThatFight) {
    player.enterGame({.stage = kToughEvening, .wave = 3});
    winWithoutHearingTheReply();
    // Breaks off while the reply to the won wave is still under way, then moves to the boss and
    // starts that fight.
    FightController::getInstance()->breakFight(FIGHT_TYPE::Boss);
    BarrierModel::getInstance()->jumpToBoss();
    FightController::getInstance()->handleFight(FIGHT_TYPE::Boss);
    waitForMonsters();
    // The late reply still pays its gold, but the boss fight goes on at its own stage and wave.
    EXPECT_THAT(place(), Pair(kToughEvening + 1, 1));
    EXPECT_GT(gold(), 0);
}

TEST_F(Battle, AnArenaRaceRunsItsTimeEvenWhenItCutsIntoASettlement) {
    player.enterGame({.stage = kToughStage, .crystalLevel = kMasterLevel, .heroes = 5, .heroLevel = 60});
    Replies results(msg::ArenaResult);
    winWithoutHearingTheReply();
    enterArena(getClickSkill()->getClickDmg().toDouble() * 90);
    // A race cannot be broken off for a boss; the refusal is told by the return value.
    EXPECT_FALSE(FightController::getInstance()->breakFight(FIGHT_TYPE::Boss));
    waitForMonsters();
    EXPECT_THAT(place(), Pair(kToughStage, 2)) << "The won wave counts.";

    // Makes the drag that would cast the first skill if the bar were showing.
    player.pressAt({74, 130}).moveTo({74, 210}).lift().advance(1);
    EXPECT_EQ(fight().getTimes(Counter::ActiveSkills), 0) << "The hidden bar takes no touches.";
    tapTheField(30);
    player.screenshot("battle-arena", 0.05f);
    EXPECT_EQ(results.count, 0);
    // Stops in the frame in which the race ends, before the reply closes its layer, so that the
    // final labels can still be read.
    player.setWaitsForReplies(false).waitUntil([] { return !fight().isFighting(); }, 12).setWaitsForReplies(true);
    EXPECT_EQ(player.text("Label_daojishi"), "0.0");
    EXPECT_EQ(player.text("Label_MyDamage"), fight().getTotalDamage().toString(true));
    player.advance(1);
    EXPECT_EQ(results.count, 1);

    // The server knows no such opponent, so there is no result to look at.
    player.waitUntilGone("LayerFightPvp").waitFor("LayerSkill");
    waitForMonsters();
    EXPECT_EQ(fight().getFightType(), FIGHT_TYPE::Normal);
}

TEST_F(Battle, IdleHeroesFightOnAndLeaveNothingBehind) {
    player.enterGame({.heroes = 12, .heroLevel = 50});
    const Rect walls{0, 0, MonsterField::kSize.width, MonsterField::kSize.height + 10}; // bodies hang below the feet
    // The first loop lets heroes fight by themselves for 90 seconds and looks once a second
    // whether a monster has strayed off the field.
    for (int second = 0; second < 90; ++second) {
        player.advance(1);
        for (const UIMonster* monster : monsters())
            ASSERT_TRUE(walls.contains(monster->getPosition()));
    }
    EXPECT_GT(place().first, 10004) << "Past the first boss.";

    // Waits for a fresh intro after one has gone, a moment at which leftovers of finished fights
    // would stand out among the few children expected.
    player.waitUntilGone(kIntro).waitFor(kIntro, 20).advance(0.5);
    EXPECT_LE(player.node("LayerFighter").getChildrenCount(), 4) << "The panel, the field, the bar and the intro.";
    EXPECT_EQ(player.node("MonsterField").getChildrenCount(), 2) << "The stars' and the coins' holders.";
}

TEST_F(Battle, HeroesAreDraggedBetweenRowsAndStayThereAfterARestart) {
    // The gold pays for unlocking a second hero, since swapping needs two.
    player.enterGame({.gold = 1e6, .stage = kToughStage}).tap("BTN_Role").tap("Slot_2/BTN_UnlockConstellation");
    player.tap("金牛座").tap("BTN_Get").waitFor("Slot_2").tap("BTN_Close").advance(1);
    // Rows are centered on x = 290: the first of two heroes stands at 230, and one alone at 290.
    EXPECT_EQ(slotOf("Hero_1"), Vec2(230, 0));

    player.drag("Hero_1", {0, -60});
    EXPECT_EQ(slotOf("Hero_1"), Vec2(230, 0)) << "Below the first row it goes home.";
    player.drag("Hero_1", {120, 20});
    EXPECT_EQ(slotOf("Hero_2"), Vec2(230, 0)) << "Onto another hero the two swap.";
    // The height of the drop chooses the row. Hero_2 is let go near x = 80 and still goes to the
    // middle of the empty second row, while Hero_1 moves to the middle of the first.
    player.drag("Hero_2", {-150, 170});
    EXPECT_EQ(slotOf("Hero_2"), Vec2(290, 140));
    EXPECT_EQ(slotOf("Hero_1"), Vec2(290, 0));

    player.restartGame();
    EXPECT_EQ(slotOf("Hero_2"), Vec2(290, 140));
    EXPECT_THAT(place(), Pair(kToughStage, 1));

    // Hero 7 is not among the player's two. Such a row makes the whole stored formation void: both
    // heroes return to the first row, although the second one had been saved in another.
    CLocalData::getInstance()->setStringForKeyValue(localkey::formationRow(1), "7"); // as from another server
    player.restartGame();
    EXPECT_THAT(fight().getFormation(),
                ElementsAre(Pair(1, ElementsAre(1, 2)), Pair(2, IsEmpty()), Pair(3, IsEmpty())));
}

TEST_F(Battle, TwelveHeroesFillTheRowsAndSpeakOneAtATime) {
    player.enterGame({.stage = kToughStage, .heroes = 12});
    EXPECT_EQ(slotOf("Hero_12"), Vec2(440, 250));
    // The drop lands near the second row, at about y = 160, so it is that row's lack of space that
    // sends the hero home.
    player.drag("Hero_12", {145, -90});
    EXPECT_EQ(slotOf("Hero_12"), Vec2(440, 250)) << "A full row takes nobody.";

    for (int turn = 0; turn < 3; ++turn) {
        // Waiting for the last bubble to go first makes sure that each turn sees a new one.
        player.waitUntilGone("LayerBubble")
            .waitFor("LayerBubble", 15)
            .screenshot("battle-bubble-" + std::to_string(turn));
        EXPECT_EQ(player.count("LayerBubble"), 1);
        EXPECT_NE(player.text("LayerBubble"), "");
        // Measured in world coordinates: a bubble over a hero near the side must stay within the
        // 720 units of the screen's width.
        const Rect bubble = player.node("LayerBubble/layer").getWorldBox();
        EXPECT_TRUE(bubble.minX() >= 0 && bubble.maxX() <= 720);
    }
}

TEST_F(Battle, NothingOfAFightReachesTheNextAccount) {
    player.enterGame({.stage = kToughStage});
    waitForMonsters();
    tapTheField(3);
    EXPECT_EQ(fight().getTimes(Counter::Taps), 3);
    // Ends the fight by hand and starts another, so that the logout falls into an intro, when
    // callbacks are still pending.
    fight().onFightEnd();
    FightController::getInstance()->handleFight(FIGHT_TYPE::Next);
    player.waitUntilGone(kIntro).logOut(); // while the stars fall
    EXPECT_FALSE(GuideManager::hasInstance()) << "It held callbacks into the fight layer.";

    // Another skin tells the accounts apart: the formation must hold hero 5, and the three taps
    // must be forgotten.
    player.logIn(server.createPlayer({.skin = 5}));
    waitForMonsters();
    EXPECT_EQ(fight().getTimes(Counter::Taps), 0);
    EXPECT_THAT(fight().getFormation().at(1), ElementsAre(5));
}

} // namespace
} // namespace orvane::test
