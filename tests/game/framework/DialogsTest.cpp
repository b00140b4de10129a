/*
 * These tests open the game's common dialogs over a button that fills the screen and check what
 * they show, when they go away and which touches they let through. Taps that reach the button
 * raise clicks, so an unchanged count means that a dialog swallowed the touch. Closing dialogs
 * leave the scene during a later frame, which is why a frame often runs between the tap and the
 * check. Tool tables are replaced by short texts where a test needs particular items.
 */
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/ui/LayerLackTool.h"
#include "game/framework/ui/LayerWaiting.h"
#include "game/framework/ui/UISkillTips.h"
#include "game/player/items/UIToolItem.h"
#include "tests/game/framework/ModuleStage.h"

#include <map>

namespace orvane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// A point near the edge of the screen, away from the dialogs' own buttons.
constexpr Vec2 kCorner{5, 5};

// A button fills the screen behind the dialog under test.
class Dialogs : public ModuleStage {
protected:
    Dialogs() { addButton({{}, winSize()}); }

    void useItems(std::string_view csv) { DataManager::getInstance()->getDataInfoFunc().at(DATA_TOOLS)->loadText(csv); }

    // Walks the tree depth first and collects the positions of the item icons, each relative to
    // its parent. It does not look inside an icon.
    std::vector<Vec2> iconPlaces(const Node* node) const {
        if (dynamic_cast<const UIToolItem*>(node)) return {node->getPosition()};
        std::vector<Vec2> places;
        for (const Node* child : node->getChildren())
            std::ranges::copy(iconPlaces(child), std::back_inserter(places));
        return places;
    }
};

TEST_F(Dialogs, MessageBoxReportsOnePressAndLeaves) {
    const struct {
        CustomPopType type;
        const char* button;
        CustomRetType result;
    } cases[] = {{CustomPopType::Ok, "Btn_OK", CustomRetType::Ok},
                 {CustomPopType::OkCancel, "Btn_Cancel", CustomRetType::Cancel},
                 {CustomPopType::RechargeCancel, "Btn_Recharge", CustomRetType::Recharge}};

    for (const auto& [type, button, result] : cases) {
        std::vector<CustomRetType> answers;
        CustomPop::show(
            "?", [&](Ref*, CustomRetType pressed) { answers.push_back(pressed); }, type);
        elapse(0.25);
        const int clicksBefore = clicks;
        tap(kCorner);
        EXPECT_EQ(clicks, clicksBefore);

        // The second tap comes before the next frame has run, so the box may still be there, yet
        // it must not answer twice.
        tap(button);
        tap(button);
        frame();
        EXPECT_THAT(answers, ElementsAre(result));
        EXPECT_FALSE(shows("CustomPop"));
    }
}

// A question of two lines breaks near its middle, so that its last word does not stand alone.
TEST_F(Dialogs, MessageBoxBalancesItsLines) {
    CustomPop::confirm("您当前的钻石不足，是否前往充值？", [] {});
    elapse(0.25);
    const auto* text = dynamic_cast<const Text*>(scene->find("Lab_Text"));
    ASSERT_NE(text, nullptr);
    std::map<float, int> perLine; // characters by baseline
    for (const engine::PlacedGlyph& glyph : text->getVirtualRenderer()->getLayout().getGlyphs())
        ++perLine[glyph.pen.y];
    ASSERT_EQ(perLine.size(), 2u);
    // The vertical axis points up, so the smallest baseline, first in the map, is the last line.
    EXPECT_LE(std::abs(perLine.begin()->second - perLine.rbegin()->second), 2)
        << "characters on the last line: " << perLine.begin()->second;
}

TEST_F(Dialogs, ToastFitsTheScreenLetsTouchesPassAndLastsTwoSeconds) {
    std::string sermon;
    // Ten repetitions are wider than the screen, so the text has to wrap and the plate has to grow
    // in height.
    for (int i = 0; i < 10; ++i)
        sermon += "金币不足，";
    toast(sermon);
    elapse(0.5);
    const Node* plate = scene->find("CustomTips")->getChildren().front();
    const Rect box = plate->getWorldBox();
    EXPECT_TRUE(box.minX() >= 0 && box.maxX() <= winSize().width);
    EXPECT_GT(box.size.height, plate->getChildren().front()->getContentSize().height);

    tap(box.center());
    EXPECT_EQ(clicks, 1);
    // That makes 1.75 seconds in all, just before the end; the next half second goes past it.
    elapse(1.25);
    EXPECT_TRUE(shows("CustomTips"));
    elapse(0.5);
    EXPECT_FALSE(shows("CustomTips"));
}

// The plate is drawn 420 x 84; a text of eleven characters (385 wide) still fits it.
TEST_F(Dialogs, ToastPlateGrowsOnlyForATextWiderThanItself) {
    const struct {
        const char* text;
        Size plate;
    } cases[] = {
        {"金币不足", {420, 84}}, {"金币不足，是否前往兑换", {420, 84}}, {"金币不足，是否前往兑换？好的", {540, 94}}};
    for (const auto& [text, plate] : cases) {
        toast(text);
        EXPECT_EQ(scene->find("CustomTips")->getChildren().front()->getContentSize(), plate) << text;
        // Outlasts the toast, so that the next find() meets the new one.
        elapse(2.1);
    }
}

TEST_F(Dialogs, BusyOverlayIsNotCountedAndGoesAfter45Seconds) {
    LayerWaiting::showWaiting();
    LayerWaiting::showWaiting();
    // One hide undoes both shows.
    LayerWaiting::hideWaiting();
    EXPECT_FALSE(shows("LayerWaiting"));

    LayerWaiting::showWaiting();
    elapse(44);
    // Showing it again does not restart the time: it goes 45 seconds after the first show,
    // although the second came at 44.
    LayerWaiting::showWaiting();
    EXPECT_TRUE(shows("LayerWaiting"));
    elapse(1.5);
    EXPECT_FALSE(shows("LayerWaiting"));
}

TEST_F(Dialogs, BusyOverlayOfAReplacedSceneStaysUnseenUntilHidden) {
    LayerWaiting::showWaiting();
    // The fixture's scene changes along with the director's, so shows() searches the new one from
    // here on.
    director.replaceScene(scene = Scene::create());
    frame();
    // The overlay still counts as shown in the old scene, so this call does nothing. Only after a
    // hide does the next show put it into the current scene.
    LayerWaiting::showWaiting();
    EXPECT_FALSE(shows("LayerWaiting"));
    LayerWaiting::hideWaiting();
    LayerWaiting::showWaiting();
    EXPECT_TRUE(shows("LayerWaiting"));
}

TEST_F(Dialogs, ModalLayerSwallowsOnlyWhileVisible) {
    ModalLayer* modal = ModalLayer::create();
    modal->show(scene, 1);
    tap(kCorner);
    frame();
    EXPECT_EQ(clicks, 0);
    modal->setVisible(false);
    tap(kCorner);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Dialogs, SkillTipStaysOnScreenPointsAtTheSkillAndClosesOnAnyTap) {
    // One skill on the left and one on the right. The panel is kept 50 away from the right edge,
    // while the arrow stays exactly above or below the skill.
    for (const Vec2 point : {Vec2{100, 400}, Vec2{600, 400}}) {
        UISkillTips::show(99001, point, "20");
        EXPECT_THAT(texts(), IsSupersetOf({"星光连击", "解锁等级:", "20"}));
        EXPECT_LE(scene->find("Label_SkillInfo")->getParent()->getWorldBox().maxX(), winSize().width - 50);
        EXPECT_FLOAT_EQ(scene->find("IMG_Arrow")->getWorldBox().center().x, point.x);
        tap(kCorner);
        frame();
        EXPECT_FALSE(shows("UISkillTips"));
    }
    EXPECT_EQ(clicks, 0);

    // With an unknown skill and an empty level just the word for "unlocked" is left.
    UISkillTips::show(-5, kCorner, "");
    EXPECT_THAT(texts(), ElementsAre("已解锁"));
}

TEST_F(Dialogs, LackDialogListsAtMostThreeWays) {
    // In jumpText a | separates the ways and a ; the two texts of one way. Item 1 has four ways
    // and loses the last, item 2 ends at its empty second way, and -1 means none.
    useItems("id,itemName,itemQua,resId,jumpText\n"
             "1,甲,1,10001,W;w|X|Y;y|Z;z\n"
             "2,乙,1,10001,W;w||X;x\n"
             "3,丙,1,10001,-1\n");
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"W", "w", "X", "Y", "y"}}, {2, {"W", "w"}}, {3, {}}, {404, {}}};

    for (const auto& [itemId, ways] : cases) {
        scene->addChild(LayerLackTool::create(itemId, 7));
        EXPECT_EQ(texts(scene->find("ListView_GainWay")), ways) << itemId;
        // The amount is shown even for the unknown item 404.
        EXPECT_THAT(texts(), Contains("7"));
        tap("BTN_Close");
        frame();
        EXPECT_FALSE(shows("LayerLackTool"));
    }
}

TEST_F(Dialogs, RewardsAreCentredAndTurnedPageByPage) {
    scene->addChild(LayerGetElement::create({.items = {{10001, "abc"}, {10002, "17"}}}, true));
    // A page holds ten icons in two rows of five. 17 is spread over 17 icons, ten here and seven
    // on the next page, and "abc" adds none because it is not a number.
    EXPECT_EQ(iconPlaces(scene).size(), 10);
    tap(kCorner);
    // Icons stand 144 apart. Five fill the upper row, and the two left over are centred around
    // 360.
    EXPECT_THAT(iconPlaces(scene), ElementsAre(Vec2{72, 210}, Vec2{216, 210}, Vec2{360, 210}, Vec2{504, 210},
                                               Vec2{648, 210}, Vec2{288, 70}, Vec2{432, 70}));
    tap(kCorner);
    frame();
    EXPECT_FALSE(shows("LayerGetElement"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Dialogs, RewardsCloseByThemselvesAndAnUnknownItemLeavesAGap) {
    // Both entries of 10001 are added up to 5. The items are placed by ascending id, so the
    // unknown 404 takes the first of three places, at 216, and leaves it empty.
    const std::pair<int, int> rewards[] = {{10001, 2}, {10004, 1}, {10001, 3}, {404, 1}};
    scene->addChild(LayerGetElement::create(tagElementInfo::of(rewards)));
    EXPECT_THAT(iconPlaces(scene), ElementsAre(Vec2{360, 140}, Vec2{504, 140}));
    EXPECT_THAT(texts(), IsSupersetOf({"金币", "5"}));
    elapse(2.75);
    EXPECT_TRUE(shows("LayerGetElement"));
    elapse(0.5);
    EXPECT_FALSE(shows("LayerGetElement"));

    // Without rewards there is nothing to wait for, so the dialog goes at once.
    scene->addChild(LayerGetElement::create({}));
    frame();
    EXPECT_FALSE(shows("LayerGetElement"));
}

} // namespace
} // namespace orvane::test
