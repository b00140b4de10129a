/*
 * Tests the role table: levelling the crystal and the heroes, opening skills, recruiting, rebirth,
 * and being refused for lack of gold or at the top level. A test enters with chosen gold and
 * levels, presses the buttons of a row, and then compares the role model, the row and at times the
 * server. Figures from before a press are stored first, because the model changes in place. Where
 * the number and order of replies matter, a listener records message ids from its creation to the
 * end of the test.
 */
#include "engine/ui/Widgets.h"
#include "game/battle/views/SkillItem.h"
#include "game/framework/data/ItemIds.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/scene/MainInfoLayer.h"
#include "tests/journeys/Heard.h"
#include "tests/journeys/Readings.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using testing::EndsWith;

class Heroes : public Journey {
protected:
    // Slot 0 is the crystal and the heroes start at 1, the same numbers as in the names of the
    // table's rows.
    static RoleBase& role(int slot) { return *RoleModel::getInstance()->getRoleByType(slot); }
    std::string portrait(const std::string& slot) {
        return player.node<ImageView>(slot + "/IMG_Constellation").getTexturePath();
    }
};

TEST_F(Heroes, CrystalLevelsUpToItsSkillAndOpensIt) {
    player.enterGame({.gold = 500, .stage = kQuietStage}).tap("BTN_Role").screenshot("heroes");
    // Ten levels are asked for and eight are possible: the crystal goes from 1 to 9 and stops
    // below level 10, which is reached by opening the skill.
    ASSERT_EQ(role(0).calLevelUpNum(10), 8);
    player.tap("Slot_0/BTN_10x");
    EXPECT_EQ(role(0).getLevel(), 9);
    EXPECT_LT(gold(), 500);
    // The client's gold must equal the server's after the purchase, so a cost worked out
    // differently on either side shows here.
    EXPECT_EQ(gold(), server.amountOf(player.id(), item::kGold));
    // At the threshold the level button gives way to the button that opens the skill.
    EXPECT_FALSE(player.has("Slot_0/BTN_LevelUp"));

    player.tap("Slot_0/BTN_Skill_1").screenshot("heroes_skill_tip");
    EXPECT_TRUE(player.sees("水晶球10"));
    player.tapAt({360, 200}).waitUntilGone("Label_SkillName");
    // The skill's button in battle stays disabled until the skill is opened, and it is checked
    // again after the table is closed.
    EXPECT_FALSE(player.node<SkillItem>("Skill_99001").isEnabled());

    player.tap("Slot_0/BTN_UnlockSkill");
    EXPECT_EQ(role(0).getLevel(), 10);
    EXPECT_EQ(player.count("Slot_0/IMG_Circle_locked"), 6);
    player.tap("BTN_Close").waitUntilGone("Slot_0");
    EXPECT_TRUE(player.node<SkillItem>("Skill_99001").isEnabled());
}

TEST_F(Heroes, SkillForAllHeroesRaisesTheOthersToo) {
    // Level 134 is one short of a skill that works for all heroes, so a single press on the first
    // hero's row opens it.
    player.enterGame({.gold = 1e9, .stage = kQuietStage, .heroes = 2, .heroLevel = 134}).tap("BTN_Role");
    const ValueUnit before = role(2).getFinalDamage();
    player.tap("Slot_1/BTN_UnlockSkill");
    EXPECT_GT(role(2).getFinalDamage(), before);
    // The second hero's row must show the new figure too, though the button was pressed in another
    // row.
    EXPECT_TRUE(player.sees(role(2).getFinalDamage().toString()));
}

TEST_F(Heroes, RecruitedHeroIsRevealedAndJoinsTheFight) {
    player.enterGame({.gold = 400, .stage = kQuietStage}).tap("BTN_Role");
    const ValueUnit before = RoleModel::getInstance()->getTotalOrvaneDamage();
    player.tap("Slot_2/BTN_UnlockConstellation").tap("随机一位");
    const std::string drawn = player.text("Label_Name");
    // Drawing again must give someone other than the hero on show, or the button would seem to do
    // nothing.
    player.tap("BTN_Random").screenshot("recruit_detail");
    const std::string chosen = player.text("Label_Name");
    EXPECT_NE(chosen, drawn);

    player.tap("BTN_Get").waitFor("Slot_2/Ani_Brevic_goumaixingzuo");
    // The row keeps the unknown portrait while the reveal plays and gets the real one when the
    // animation has gone.
    EXPECT_THAT(portrait("Slot_2"), EndsWith("img_who.png"));
    player.screenshot("recruit_reveal", 0.9f).waitUntilGone("Ani_Brevic_goumaixingzuo");
    // Portrait files are numbered 10000 plus the skin, so skin 3 would end in 10003.png.
    EXPECT_THAT(portrait("Slot_2"), EndsWith(std::to_string(10000 + role(2).getSkinType()) + ".png"));
    EXPECT_EQ(player.text("Slot_2/Label_Name"), chosen);
    // Of 400 gold, 300 went to the recruitment.
    EXPECT_EQ(gold(), 100);
    EXPECT_GT(RoleModel::getInstance()->getTotalOrvaneDamage(), before);
    EXPECT_TRUE(player.tap("BTN_Close").has("Hero_" + std::to_string(role(2).getSkinType())));
}

TEST_F(Heroes, RecruitingGoesInOrderAndSkipsUsedSkins) {
    player.enterGame({.gold = 1e9, .stage = kQuietStage, .heroes = 3}).tap("BTN_Role");
    player.scrollTo("Slot_5", "TableView_Role").screenshot("heroes_closed");
    // Three heroes fill slots 1 to 3 and slot 4 is next, so slot 5 cannot be opened yet.
    EXPECT_FALSE(player.node<Widget>("Slot_5/BTN_UnlockConstellation").isTouchEnabled());
    for (const std::string button : {"BTN_LevelUp", "BTN_10x", "BTN_100x"}) {
        EXPECT_TRUE(player.has("Slot_5/" + button)) << button;
        EXPECT_FALSE(player.node<Widget>("Slot_5/" + button).isTouchEnabled()) << button;
        EXPECT_TRUE(player.node<Widget>("Slot_3/" + button).isTouchEnabled()) << button;
    }

    player.tap("Slot_4/BTN_UnlockConstellation").screenshot("recruit_choice");
    EXPECT_EQ(player.count("BASE_ChoiceConstellation"), 12);
    // Three heroes are owned but two are marked as recruited, because the first hero is not among
    // the choices.
    EXPECT_EQ(player.count("已招聘"), 2);
    EXPECT_FALSE(player.sees(role(1).getName()));
    // A tap on a recruited hero must not lead to the page with the recruit button.
    player.tapAt(player.node("已招聘").getWorldBox().center()).advance(0.1);
    EXPECT_FALSE(player.has("BTN_Get"));

    player.tap("天蝎座").waitForText("招聘天蝎座吐槽师").tap("BTN_Skill_2").waitForText("天蝎座25");
    // The first tap closes the skill tip; then one step back returns to the choice and another to
    // the table.
    player.tapAt({360, 900}).tap("BTN_back").waitForText("选择一个星座吐槽师").tap("BTN_back").waitFor("Slot_4");
}

TEST_F(Heroes, RebirthKeepsTheLevelAndStartsTheSkillsAnew) {
    player.enterGame({.gold = 1e9, .stage = kQuietStage, .crystalLevel = 180, .heroLevel = 174, .vipLevel = 12});
    player.tap("BTN_Role").screenshot("heroes_rebirth");
    const ValueUnit before = role(1).getFinalDamage();
    EXPECT_EQ(player.count("Slot_1/IMG_Circle_locked"), 1);
    // Opening the last locked skill takes the hero from 174 to 175 and brings the rebirth: the
    // star rises to 2, the level stays, and all seven circles are locked again.
    player.tap("Slot_1/BTN_UnlockSkill");
    EXPECT_EQ(role(1).getStarLv(), 2);
    EXPECT_EQ(role(1).getLevel(), 175);
    EXPECT_GT(role(1).getFinalDamage(), before);
    EXPECT_EQ(player.count("Slot_1/IMG_Circle_locked"), 7);
}

TEST_F(Heroes, LackOfGoldOffersTheShop) {
    player.enterGame({.gold = 3, .stage = kQuietStage}).tap("BTN_Role");
    // The price turns red as soon as 3 gold cannot pay it, before anything is pressed.
    EXPECT_EQ(player.node<Text>("Slot_0/Label_Cost").getVirtualRenderer()->getColor(), colors::kRed);
    player.tap("Slot_0/BTN_LevelUp").waitForText("金币不足").screenshot("heroes_no_gold").tap("确定");
    player.waitUntilGone("Slot_0");
    EXPECT_EQ(MainInfoLayer::running()->getCurrentIndex(), TOOLBAR_ITEM_TAG::Shop);
    EXPECT_EQ(role(0).getLevel(), 1);
}

// A level that the server grants brings one refresh of every damage; a refused one brings none.
TEST_F(Heroes, RefusedLevelChangesNothing) {
    player.enterGame({.gold = 1e40, .stage = kQuietStage, .crystalLevel = kMaxHeroLevel}).tap("BTN_Role");
    // Created after entering, so messages of the login are not counted.
    const Heard heard;
    const double before = gold();
    // The gold would do, so the top level is the reason for the refusal. The extra second leaves
    // time for a refresh that must not come.
    player.tap("Slot_0/BTN_100x").waitForText("已达到最高等级").advance(1);
    EXPECT_EQ(role(0).getLevel(), kMaxHeroLevel);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(heard.count(msg::HeroLevelUp), 1);
    EXPECT_EQ(heard.count(msg::DamageRefresh), 0);

    player.tap("Slot_1/BTN_LevelUp").advance(1);
    EXPECT_EQ(role(1).getLevel(), 2);
    // The list also holds the refused reply from the first part; the granted reply comes next and
    // its refresh after it.
    EXPECT_EQ(heard.among({msg::HeroLevelUp, msg::DamageRefresh}),
              (std::vector<int>{msg::HeroLevelUp, msg::HeroLevelUp, msg::DamageRefresh}));
}

} // namespace
} // namespace orvane::test
