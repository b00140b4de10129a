/*
 * Tests gems from the bag to the damage they add: merging, inlaying by drag or by tip, removal,
 * stars, and the critical figures on screen and in battle. A test stores gems and slots with the
 * server before login, opens the gem screen, moves gems by touch and then compares the server's
 * slots with what the screen and the models show. A gem id holds the type in its hundreds and the
 * level in its last two digits, so 30205 is type 2 at level 5 and belongs in slot 2. The new
 * damage reaches the models when the gem screen is left, so damage is read after closing it.
 */
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"
#include "game/account/login/LoginController.h"
#include "game/account/login/SceneLogin.h"
#include "game/battle/FightModel.h"
#include "game/battle/skills/ClickSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/equipment/gems/UIGem.h"
#include "game/framework/Screen.h"
#include "game/framework/net/SocketCommunicator.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/OrvaneRoleBase.h"
#include "game/player/heroes/RoleModel.h"
#include "server/rules/shared/Inventory.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Gems : public Journey {
protected:
    // One gem of each type at level 1, and these besides.
    void enter(std::map<int, std::int64_t> items, std::array<int, 6> inlaid = {-1, -1, -1, -1, -1, -1}) {
        // Adds to what the caller gave: types 1 to 6 yield 30101 to 30601, and a caller's {30101,
        // 2} becomes three of that gem.
        for (int type = 1; type <= kGemSlotCount; ++type)
            ++items[30001 + 100 * type];
        // The slots are written straight into the stored player, so a test can begin with inlaid
        // gems without touching the screen; -1 marks an empty slot.
        player.enterGame({.stage = kQuietStage, .crystalLevel = 20, .heroLevel = 20, .items = std::move(items)},
                         [&](server::Player& stored) { stored.edit<server::GemInlay>().slots = inlaid; });
    }
    TestPlayer& open() { return player.tap("BTN_Role").tap("Slot_0/BTN_Dress").waitFor("GemLayer"); }
    // Gives a dropped gem half a second to settle before the next touch or check.
    TestPlayer& land() { return player.advance(0.5); }

    // Reads the server's record and not the client's model, so a passing check means that the
    // request arrived and was accepted. The array is copied out inside the callback.
    std::array<int, 6> storedInlay() {
        std::array<int, 6> slots{};
        server.withPlayer(player.id(), [&](server::Player& stored) { slots = stored.get<server::GemInlay>().slots; });
        return slots;
    }
    Vec2 middleOf(std::string_view target) { return player.node(target).getWorldBox().center(); }
    bool isLit(const std::string& star) {
        return player.node<ImageView>(star).getTexturePath().ends_with("img_star_1.png");
    }
    static double heroDamage() {
        return RoleModel::getInstance()->getOrvaneBaseByType(kFirstHero)->getFinalDamage().toDouble();
    }
    // Needs the battle in view: it waits for a monster, taps the field once and then reads the
    // damage of a tap.
    double tapDamage() {
        player.waitFor("MonsterField/1").advance(1).tapAt({360, 400}).advance(0.2);
        return RoleModel::getInstance()->getCrystalBaseRole()->getClickSkill()->getClickDmg().toDouble();
    }
};

TEST_F(Gems, SixInlaidGemsLightAStarAndHitHarder) {
    enter({{30101, 2}, {30205, 4}, {30509, 1}});
    // Both figures must be taken before the first gem is inlaid, as the ratios further down are
    // measured against them.
    const double bareHero = heroDamage(), bareTap = tapDamage();
    // Two gems given and one from enter make three of 30101; the merge uses all three and leaves
    // one 30102.
    open().screenshot("gems-empty").tap("Gem_30101").screenshot("gem-tip").tap("BTN_Synthesis");
    player.waitFor("Gem_30102/Ani_Brevik_tongyongFG");
    EXPECT_FALSE(player.has("Gem_30101"));

    // A drop on the crystal sends a gem to the slot of its own type, as 30501 and 30601 show
    // below; a drop on the matching slot does the same.
    player.dragTo("Gem_30102", "Panel_Crystal");
    land().dragTo("Gem_30201", "Panel_GemSlot2");
    land().tap("Gem_30301").tap("BTN_Mosaic");
    // With slot 4 selected, gems of other types do not react to a tap, while a tap on 30401 inlays
    // it at once.
    land().tap("Panel_GemSlot4/Panel_GEM").screenshot("gems-slot-selected");
    EXPECT_FALSE(player.node<UIGem>("Gem_30501").getClickEnable());
    player.tap("Gem_30401");
    land().dragTo("Gem_30501", "Panel_Crystal");
    land().dragTo("Gem_30601", "Panel_Crystal");
    land().screenshot("gems-star", 0.4f).advance(1);
    EXPECT_THAT(storedInlay(), ElementsAre(30102, 30201, 30301, 30401, 30501, 30601));
    EXPECT_TRUE(isLit("Image_star1"));
    // The second star wants all six at level 3, and here one gem has level 2 and the others level
    // 1.
    EXPECT_FALSE(isLit("Image_star2"));
    player.tap("Image_star2").screenshot("gems-suit");
    EXPECT_THAT(player.text("Image_SkillBase"), HasSubstr("均达3级"));

    // The server has the gems by now, but the client's damage stays as it was until the screen is
    // left.
    EXPECT_EQ(heroDamage(), bareHero);
    player.tap("BTN_back").tap("BTN_Close");
    EXPECT_NEAR(heroDamage() / bareHero, 1.05, 1e-3) << "leaving asks the server for the new damage";
    // The 1.25 is the +25.00% of the level 2 gem in slot 1, which its label shows at the end of
    // the test.
    EXPECT_NEAR(tapDamage() / bareTap, 1.25, 1e-2);

    const TestAccount owner = player.account();
    // An account without gems in between shows that nothing of the first owner's pack stays in the
    // model.
    player.logOut().logIn(server.createPlayer({.stage = kQuietStage}));
    open().screenshot("gems-none");
    EXPECT_TRUE(GemModel::getInstance()->getGemPackList().empty());
    player.tap("BTN_back").tap("BTN_Close").logOut().logIn(owner);
    EXPECT_FALSE(GemModel::getInstance()->hasActived());
    open();
    EXPECT_TRUE(isLit("Image_star1"));
    EXPECT_EQ(player.text("Panel_GemSlot1/Label_GEMvalue"), "+25.00%");
}

TEST_F(Gems, AGemGoesBackUnlessItIsDroppedWhereItBelongs) {
    enter({{30102, 1}, {30209, 3}}, {30101, 30209, -1, -1, -1, -1});
    // The finger stays down over a star, which is no slot, so the label of slot 1 can be checked
    // in the middle of the drag.
    open().press("Gem_30102").moveTo(middleOf("Image_star2")).screenshot("gems-drag");
    EXPECT_EQ(player.node<Text>("Panel_GemSlot1/Label_GEMvalue").getVirtualRenderer()->getColor(), (Color{0, 200, 75}));
    player.lift();
    // This gem already sits in its slot, so dropping it on the crystal must leave the slots as
    // they are.
    land().dragTo("Panel_GemSlot1/Gem_30101", "Panel_Crystal");
    land();
    EXPECT_THAT(storedInlay(), ElementsAre(30101, 30209, -1, -1, -1, -1));

    // Holding a gem compares it with the one in its slot: level 1 in place of level 9 would lose
    // 112 points of percentage.
    player.hold("Gem_30201", 0.3f);
    EXPECT_EQ(player.text("Label_NumberChange"), "(-112.00%)");
    player.tapAt({20, 200}).dragTo("Panel_GemSlot1/Gem_30101", "PageView_GemBag");
    land().tap("Panel_GemSlot2/Gem_30209").screenshot("gem-tip-inlaid");
    // The synthesis button is off here although the player was given three of this gem.
    EXPECT_FALSE(player.node<Widget>("BTN_Synthesis").isTouchEnabled());
    player.tap("BTN_Remove");
    // Slot 1 was emptied by the drag to the bag and slot 2 by the button, so both ways of removal
    // have reached the server.
    EXPECT_THAT(storedInlay(), testing::Each(-1));
}

TEST_F(Gems, TheBagTurnsForAFlatSwipeAndForASelectedSlot) {
    // With the one from enter this makes 250 of 30101, and the bag has a second page to turn to.
    enter({{30101, 249}, {30202, 1}});
    auto& bag = open().node<PageView>("PageView_GemBag");
    // The swipe starts on a gem but runs 300 sideways and 20 along the other axis, so it must turn
    // the page and not pick the gem up.
    player.swipe("Gem_30201", {-300, 20}).advance(0.5);
    EXPECT_EQ(bag.getCurrentPageIndex(), 1);
    // Selecting a slot brings back the page that holds the gems of its type.
    player.tap("Panel_GemSlot1/Panel_GEM").advance(0.5);
    EXPECT_EQ(bag.getCurrentPageIndex(), 0);
    // A tap on the crystal drops the selection, so gems of other types react again, and it inlays
    // nothing.
    player.tapAt(middleOf("Panel_Crystal"));
    EXPECT_TRUE(player.node<UIGem>("Gem_30201").getClickEnable());
    EXPECT_THAT(storedInlay(), testing::Each(-1));
}

TEST_F(Gems, ARedrawUnderAHeldDraggedOrDescribedGemDoesNoHarm) {
    enter({});
    // Sends the observers the same notice as an applied inlay, which lets a test place a redraw at
    // an exact moment of a touch.
    const auto redraw = [] { GemModel::getInstance()->notify(GEM_OBS_TYPE::InlayApplied); };
    open().press("Gem_30101");
    redraw();
    player.advance(0.5).lift().press("Gem_30101").moveTo(middleOf("Panel_Crystal"));
    redraw();
    // The redraw has ended the drag, so the lift over the crystal inlays nothing and slot 1 is
    // still -1 at the end.
    player.lift();
    EXPECT_EQ(player.count("Gem_30101"), 1) << "the shadow is gone";

    player.tap("Gem_30201");
    redraw();
    // The tip must still act on its gem after the redraw beneath it; slot 2 holds 30201 at the
    // end.
    player.advance(0.1).tap("BTN_Mosaic");
    redraw();
    land();
    EXPECT_THAT(storedInlay(), ElementsAre(-1, 30201, -1, -1, -1, -1));
}

TEST_F(Gems, LoggingOutWithTheScreenOpenSendsNothing) {
    enter({});
    open().tap("Gem_30101");
    // Logs out without closing the gem screen, which would normally ask the server for new damage
    // as it goes. Such a request must neither reopen the connection nor bring the model back.
    LoginController::getInstance()->logoutAccount();
    Director::getInstance()->replaceScene(SceneLogin::create());
    player.advance(1);
    EXPECT_FALSE(SocketCommunicator::getInstance()->isConnected());
    EXPECT_FALSE(GemModel::hasInstance());
}

// Level 9 of the gems of tap criticals, hero criticals and the critical multiplier, as their table has them.
constexpr int kTapCritical = 30309, kHeroCritical = 30409, kCriticalRatio = 30509;
constexpr float kTapCriticalBonus = 0.09f, kHeroCriticalBonus = 0.09f, kCriticalRatioBonus = 2.34f;
// The first hero's card at its top level, which raises the chance by 16% and the multiplier by 158%.
constexpr int kAriesCard = 20001;
constexpr float kCardCriticalBonus = 0.16f, kCardRatioBonus = 1.58f;
constexpr int kBadge = 40331, kBow = 40131; // the badge raises the chance, the bow the multiplier

// The equipment screen adds up the hero's own figure, its passive skills, the gems, its card and what it wears. (No
// passive of the tables raises a hero's own critical figures; the team's critical chance goes to the crystal.)
TEST_F(Gems, TheEquipmentScreenShowsTheCriticalFiguresOfEverySource) {
    // Slots are indexed by type less one, so type 4 is at index 3 and type 5 at index 4.
    const std::array<int, 6> inlaid{-1, -1, -1, kHeroCritical, kCriticalRatio, -1};
    player.enterGame({.stage = kQuietStage,
                      .heroLevel = 20,
                      .items = {{kHeroCritical, 1}, {kCriticalRatio, 1}, {kAriesCard, 1}, {kBadge, 1}, {kBow, 1}}},
                     [&](server::Player& stored) {
                         stored.edit<server::GemInlay>().slots = inlaid;
                         stored.edit<server::CardCollection>().levels[kAriesCard] = 20;
                         // The pack is keyed by an id of each piece, so the two pieces are found
                         // by their template and then put on the first hero.
                         for (auto& [id, held] : stored.edit<server::EquipmentPack>().items) {
                             if (held.templateId != kBadge && held.templateId != kBow) continue;
                             held.level = 10;
                             held.wearer = kFirstHero;
                         }
                     });
    const OrvaneRoleBase& hero = *RoleModel::getInstance()->getOrvaneBaseByType(kFirstHero);
    EquipModel& equipment = *EquipModel::getInstance();
    // Without these two checks, equipment that adds nothing would drop out of both sides of the
    // comparison unnoticed.
    ASSERT_GT(equipment.getRoleEquipCritProb(kFirstHero), 0);
    ASSERT_GT(equipment.getRoleEquipCritRatio(kFirstHero), 0);

    const float chance = hero.getCritProb() + hero.getAddCritProbToSelf() + kHeroCriticalBonus + kCardCriticalBonus +
                         equipment.getRoleEquipCritProb(kFirstHero);
    const float ratio = hero.getCritRatio() + hero.getAddCritRatioToSelf() + kCriticalRatioBonus + kCardRatioBonus +
                        equipment.getRoleEquipCritRatio(kFirstHero);
    player.tap("BTN_Role").tap("Slot_1/BTN_Dress").waitFor("Label_Number2").screenshot("equipment-critical");
    // Comparing the formatted texts puts both sums through the same rounding.
    EXPECT_EQ(player.text("Label_Number2"), StringFormat::floatToPerStr(chance));
    EXPECT_EQ(player.text("Label_Number4"), StringFormat::floatToPerStr(ratio));
}

// With the tap's chance made up to one by the gem alone, every tap is critical, and its damage is multiplied by the
// crystal's figure and the gem's.
TEST_F(Gems, CriticalGemsReachTheRollOfEveryTap) {
    enter({{kTapCritical, 1}, {kCriticalRatio, 1}}, {-1, -1, kTapCritical, -1, kCriticalRatio, -1});
    const CrystalRoleBase& crystal = *RoleModel::getInstance()->getCrystalBaseRole();
    ClickSkill& tap = *getClickSkill();
    // Fills the chance up to 1.001, the last thousandth covering float rounding. If the crystal
    // had 0.02 and the team 0.10, the skill would add 0.791. Should the gem's 0.09 not reach the
    // roll, the chance would be 0.911, and 150 critical taps in a row would come up less than once
    // in a million runs.
    tap.addCritClickByActiveSkill(1.001f - kTapCriticalBonus - crystal.getCritProb() -
                                  RoleModel::getInstance()->getTotalAddCPToCrystal());
    player.waitFor("MonsterField/1").advance(1);

    auto& touches = Director::getInstance()->getTouchDispatcher();
    // The counter may already hold earlier taps, so the difference is what counts.
    const int before = FightModel::getInstance()->getTimes(enDATA_TIMES_TYPE::Taps);
    for (int taps = 0; taps < 150; ++taps) {
        touches.press({360, 400});
        touches.lift({360, 400});
        // Three frames at 60 a second let the hit land before its result is read; the next tap
        // comes after that.
        player.advance(3.f / 60);
        const HarmParam& hit = tap.getResult().hits.front();
        ASSERT_TRUE(hit.critical) << "tap " << taps;
        EXPECT_NEAR(hit.damage.toDouble() / tap.getClickDmg().toDouble(), crystal.getCritRatio() + kCriticalRatioBonus,
                    1e-3);
    }
    EXPECT_EQ(FightModel::getInstance()->getTimes(enDATA_TIMES_TYPE::CriticalTaps) - before, 150);
}

} // namespace
} // namespace orvane::test
