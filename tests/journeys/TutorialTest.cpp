#include "game/battle/FightStates.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/NormalSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/CustomPop.h"
#include "game/player/heroes/RoleModel.h"
#include "game/social/guide/GuideManager.h"
#include "server/rules/GuideRules.h"
#include "server/rules/shared/Inventory.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/journeys/Bot.h"
#include "tests/journeys/Readings.h"

#include <set>

namespace orvane::test {
namespace {

constexpr const char* kPointer = GuideManager::kPointerName;
constexpr const char* kTalkBox = GuideManager::kTalkBoxName;

enum Lesson { Tapping = 2, Levelling, Casting, Recruiting, Gems };

class Tutorial : public BattleJourney {
protected:
    // At the wave before which a lesson opens, with the earlier ones done.
    void enterAt(Lesson lesson, PlayerSeed seed) {
        player.enterGame(seed, [lesson](server::Player& p) { p.edit<server::GuideProgress>() = {1, lesson - 1}; });
    }

    // Logged in afresh at the wave before the recruiting lesson, which is speaking, with a skill cooling down.
    void enterInTheRecruitingLesson(int coolingSkill, float coolingSeconds) {
        const TestAccount account = server.createPlayer({.gold = 1e9, .stage = 10005, .crystalLevel = kMasterLevel});
        server.withPlayer(account.id, [](server::Player& p) { p.edit<server::GuideProgress>() = {1, Recruiting - 1}; });
        player.launch().signIn(account);
        const CLocalData* store = CLocalData::getInstance();
        store->setStringForKeyValue(localkey::skillCoolDownStamp(coolingSkill), std::to_string(server.now()));
        store->setStringForKeyValue(localkey::skillCoolDownLeft(coolingSkill), std::to_string(coolingSeconds));
        player.tap("Button_Start").waitFor("MainScene").waitFor(kTalkBox, 10);
    }

    int lessonsDone() {
        int group = 0;
        server.withPlayer(player.id(), [&](server::Player& p) { group = p.get<server::GuideProgress>().group; });
        return group;
    }
    bool isGuided() { return test::isGuided(player); }
    std::string words() { return player.text(player.has(kPointer) ? kPointer : kTalkBox); }

    // Wins waves until the tutorial has something to say.
    void fightOn() {
        player.waitUntil(
            [this] {
                if (isGuided()) return true;
                if (player.has("Btn_Confirm")) player.tap("Btn_Confirm"); // the earnings of an absence
                if (fight().getAllValidMonster().size() == fight().getAllMonster().size()) weakenMonsters();
                return false;
            },
            200, "the next step");
    }

    void follow() { followTutorial(player); }
    void followLesson() {
        player.waitUntil([this] { return isGuided(); }, 10, "the lesson");
        while (isGuided())
            follow();
    }
    void recruitIfAsked() {
        if (player.has("随机一位") && !isGuided()) player.tap("随机一位").tap("BTN_Get");
    }
    bool hasGemInlaid() {
        bool inlaid = false;
        server.withPlayer(player.id(), [&](server::Player& p) {
            inlaid = std::ranges::max(p.get<server::GemInlay>().slots) != server::GemInlay::kEmpty;
        });
        return inlaid;
    }
};

TEST_F(Tutorial, TheFirstWaveWaitsForTheGreeting) {
    player.enterGame({.skin = 5, .tutorial = true}).waitFor(kTalkBox, 10).advance(20);
    EXPECT_EQ(fight().getTotalDamage().toDouble(), 0);
    player.tapAt({60, 42}); // on the toolbar, which must not hear of it
    EXPECT_FALSE(player.has("TableView_Role"));
    EXPECT_EQ(player.count(kTalkBox), 1);

    follow();
    player.tapAt({60, 42}).pressAt({60, 42}).moveTo(kOnTheField).lift();
    EXPECT_TRUE(player.has(kPointer));
    EXPECT_EQ(lessonsDone(), 0);

    follow();
    player.advance(2);
    EXPECT_GT(fight().getTotalDamage().toDouble(), 0);
    EXPECT_EQ(lessonsDone(), Tapping);
}

TEST_F(Tutorial, ANewPlayerLearnsEverythingOnce) {
    player.enterGame({.skin = 5, .tutorial = true});
    std::set<std::string> heard;
    while (lessonsDone() < Gems || isGuided()) {
        fightOn();
        ASSERT_TRUE(heard.insert(words()).second) << words();
        ASSERT_EQ(player.count(kPointer) + player.count(kTalkBox), 1);
        player.screenshot("tutorial_" + std::to_string(heard.size()));
        follow();
        ASSERT_FALSE(player.has("CustomPop")) << "the lesson could not be paid for";
        recruitIfAsked();
    }
    EXPECT_EQ(crystalLevel(), 10);
    EXPECT_EQ(RoleModel::getInstance()->getOpenOrvaneBaseList().size(), 2u);
    EXPECT_TRUE(hasGemInlaid());

    player.tap("BTN_back").tap("BTN_Close").logOut().logIn(player.account());
    waitForMonsters();
    player.advance(1).tap("BTN_Role");
    EXPECT_FALSE(isGuided());
}

TEST_F(Tutorial, QuittingAtEveryStepLosesNoLesson) {
    player.enterGame({.tutorial = true});
    std::set<std::string> quitAt;
    std::set<int> lessons;
    while (lessonsDone() < Gems || isGuided()) {
        fightOn();
        if (quitAt.insert(words()).second) {
            player.advance(1).restartGame(quitAt.size() % 2 ? 0 : 3600);
            continue;
        }
        follow();
        ASSERT_FALSE(player.has("CustomPop"));
        lessons.insert(lessonsDone());
    }
    EXPECT_THAT(lessons, testing::IsSupersetOf({Tapping, Levelling, Casting, Recruiting, Gems}));
    EXPECT_GE(crystalLevel(), 10);
    EXPECT_TRUE(hasGemInlaid());
}

TEST_F(Tutorial, ALessonClosesWhatIsOpenAndStaysWhileThatReportsItself) {
    enterAt(Levelling, {.gold = 200, .stage = 10001, .wave = 2});
    player.tap("BTN_Role").waitFor(kPointer, 10).advance(15);
    EXPECT_FALSE(player.has("TableView_Role"));
    EXPECT_EQ(player.count(kPointer), 1);
    EXPECT_EQ(fight().getTotalDamage().toDouble(), 0);

    followLesson();
    EXPECT_EQ(crystalLevel(), 10);
    player.waitUntil([this] { return lessonsDone() == Casting; }, 20);
}

TEST_F(Tutorial, BoxesBeneathThePointerCanBeAnswered) {
    enterAt(Levelling, {.stage = 10001, .wave = 2});
    player.waitFor(kPointer, 10);
    follow();
    follow(); // without gold
    EXPECT_FALSE(isGuided());
    player.tap("Btn_Cancel").waitFor(kPointer);
}

TEST_F(Tutorial, TheSkillLessonWaitsForACastOnlyIfOneIsPossible) {
    enterAt(Casting, {.stage = kToughStage, .crystalLevel = 10});
    player.waitFor(kPointer, 10).tap("Skill_99001").advance(1);
    EXPECT_TRUE(player.has(kPointer));
    follow();
    EXPECT_EQ(lessonsDone(), Casting);

    enterAt(Casting, {.stage = kToughStage, .crystalLevel = 1});
    player.waitUntil([this] { return lessonsDone() == Casting; }, 10);
    EXPECT_FALSE(isGuided());
}

// A lesson that opens before a wave holds the fight in its start: no blow falls and no cool-down runs, however long the
// player reads. The first frame after the lesson and the start's two frames, the heroes strike, and the skill whose
// cool-down was held comes ready in its own time.
TEST_F(Tutorial, ALessonHoldsTheFightAndItGoesOnAfterwards) {
    constexpr int kCooling = 99003;
    constexpr float kCoolingSeconds = 5;
    enterInTheRecruitingLesson(kCooling, kCoolingSeconds);

    const auto skill = [](int id) -> const ActiveSkill& {
        for (const auto& active : getActiveSkill())
            if (active->getSkillId() == id) return *active;
        throw std::logic_error("no such skill");
    };
    const NormalSkill& hero = *getNormalSkill().front();
    player.advance(kCoolingSeconds + 5);
    EXPECT_EQ(fight().getTotalDamage().toDouble(), 0) << "No blow falls while the lesson speaks.";
    EXPECT_EQ(skill(kCooling).getCoolDownLeft(), kCoolingSeconds);
    EXPECT_TRUE(hero.isReady());

    followLesson(); // whose last tap is followed by the start's two frames
    player.advance(1.f / 60);
    EXPECT_GT(fight().getTotalDamage().toDouble(), 0);
    EXPECT_FALSE(hero.isReady()) << "The hero struck at once.";

    recruitIfAsked();
    player.waitUntil([&] { return skill(kCooling).isReady(); }, kCoolingSeconds + 1, "the cool-down");
    if (player.has("BTN_Close")) player.tap("BTN_Close");
    cast(kCooling);
    EXPECT_TRUE(skill(kCooling).isRunning());
}

// Our lessons all hold the fight before a wave, where no clock runs. Should a step hold the striking itself, the clocks
// run on beneath it, and whatever came ready strikes on the first frame after.
TEST_F(Tutorial, StrikingHeldByAStepLetsTheClocksRunOn) {
    constexpr int kCooling = 99003;
    constexpr float kCoolingSeconds = 5;
    constexpr float kFrame = 1.f / 60;
    enterInTheRecruitingLesson(kCooling, kCoolingSeconds); // the fight's own machine waits to start

    const ActiveSkill* cooling = nullptr;
    for (const auto& active : getActiveSkill())
        if (active->getSkillId() == kCooling) cooling = active.get();
    ASSERT_NE(cooling, nullptr);
    const NormalSkill& hero = *getNormalSkill().front();
    player.advance(2); // the wave takes the field, while the lesson speaks
    const RefPtr<StateAttack> attack = engine::make<StateAttack>([](State*) {});
    attack->update(kFrame);
    ASSERT_FALSE(hero.isReady()) << "The hero struck at once.";
    ASSERT_FALSE(cooling->isReady());

    attack->wait();
    for (float held = 0; held < kCoolingSeconds + 1; held += kFrame)
        attack->update(kFrame);
    EXPECT_TRUE(hero.isReady()) << "The hero's clock ran on while the striking was held.";
    EXPECT_TRUE(cooling->isReady()) << "So did the skill's.";

    attack->resume();
    attack->update(kFrame);
    EXPECT_FALSE(hero.isReady()) << "The hero struck on the first frame after.";
}

TEST_F(Tutorial, LeavingMidLessonHarmsNeitherThisLoginNorTheNext) {
    enterAt(Casting, {.stage = kToughStage, .crystalLevel = 10});
    // The hero screen reports the fight as it is taken down, and the skill lesson is due there.
    player.tap("BTN_Role").restartGame();
    // This lesson leaves the fight layer's pause unused, for the next login's hero screen to trip over.
    followLesson();
    player.logOut().logIn(server.createPlayer({.tutorial = true})).tap("BTN_Role").waitFor(kTalkBox, 10);
    EXPECT_TRUE(player.sees("你终于来啦"));
    followLesson();
    EXPECT_EQ(lessonsDone(), Tapping);
}

} // namespace
} // namespace orvane::test
