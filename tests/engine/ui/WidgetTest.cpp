/*
 * Touches widgets the way a player would and checks what their handlers hear, which pictures show
 * and how large they are. The gesture tests put a widget at a fixed box, move the finger and
 * compare recorded events or the stage's click count, which goes up when a touch ends on the
 * widget. The layout tests load or clone whole trees and compare them node by node or with fixed
 * coordinates. The last one feeds the loader files that it has to answer with null.
 */
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "tests/engine/ui/WidgetStage.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Widgets = WidgetStage;

// The box spans 100 to 200 on both axes, so kInside is its centre and kOutside lies 200 beyond its
// right edge at the same height.
constexpr Rect kBox{100, 100, 100, 100};
constexpr Vec2 kInside{150, 150};
constexpr Vec2 kOutside{400, 150};

TEST_F(Widgets, SlidingOffCancelsAndSlidingBackClicks) {
    std::vector<TouchEventType> events;
    // This handler takes the place of the click counter that addButton installs.
    addButton(kBox)->setTouchHandler([&](Widget*, TouchEventType type) { events.push_back(type); });
    finger.press(kInside);
    finger.move(kOutside);
    finger.lift(kOutside);
    finger.press(kInside);
    finger.move(kOutside);
    finger.move(kInside);
    finger.lift(kInside);

    using enum TouchEventType;
    // The first gesture lifts outside and ends in Canceled. The second leaves too, but returns
    // before the lift, so it reports two moves and then Ended.
    EXPECT_THAT(events, ElementsAre(Began, Moved, Canceled, Began, Moved, Moved, Ended));
}

TEST_F(Widgets, WhatBlocksAClickAndWhatDoesNot) {
    const struct {
        const char* name;
        void (*change)(Panel& parent, Button& button);
        int clicks;
    } cases[] = {
        {"untouchable parent", [](Panel& parent, Button&) { parent.setTouchEnabled(false); }, 1},
        {"not bright", [](Panel&, Button& button) { button.setBright(false); }, 1},
        {"hidden parent", [](Panel& parent, Button&) { parent.setVisible(false); }, 0},
        {"clipped away", [](Panel& parent, Button&) { parent.setClippingEnabled(true); }, 0},
        {"untouchable", [](Panel&, Button& button) { button.setTouchEnabled(false); }, 0},
        {"disabled", [](Panel&, Button& button) { button.setEnabled(false); }, 0},
        {"handler replaced", [](Panel&, Button& button) { button.setTouchHandler([](auto...) {}); }, 0},
    };
    // The panel is 120 by 120 and the button starts at 100, so only a 20 by 20 corner of it
    // overlaps its parent. The tap at 150, 150 falls outside the panel: it still counts as a click
    // without clipping, and is lost with it.
    for (const auto& each : cases) {
        scene->removeAllChildren();
        clicks = 0;
        Panel* parent = place(Panel::create(), {0, 0, 120, 120});
        // The counting handler is in place before the change runs, which is what lets the last
        // case replace it.
        each.change(*parent, *addButton(kBox, parent));
        tap(kInside);
        EXPECT_EQ(clicks, each.clicks) << each.name;
    }
}

TEST_F(Widgets, ACoverKeepsTheTouchUnlessItLetsItThrough) {
    addButton(kBox);
    // The cover is added after the button and fills the same box, so it lies on top and meets the
    // touch first.
    Panel* cover = place(Panel::create(), kBox);
    cover->setTouchEnabled(true);
    tap(kInside);
    EXPECT_EQ(clicks, 0);
    cover->setSwallowTouches(false);
    tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndRemoveItsWidget) {
    std::string heard;
    // The closure owns the word. At 64 characters it exceeds the inline buffer of the usual
    // std::string implementations, so a closure destroyed too early would leave a read of freed
    // memory.
    addButton(kBox)->setTouchHandler([&heard, word = std::string(64, 'a')](Widget* sender, TouchEventType type) {
        if (type != TouchEventType::Ended) return;
        // This replaces the handler that is still running, and the widget then leaves its parent.
        // The captured word must remain readable after both.
        sender->setTouchHandler(nullptr);
        sender->removeFromParent();
        heard = word;
    });
    pass();
    tap(kInside);
    pass();
    EXPECT_EQ(heard, std::string(64, 'a'));
}

TEST_F(Widgets, AButtonShowsThePictureOfItsState) {
    Button* button = addButton(kBox);
    button->loadTextures("Image/theme/tab.png", "Image/theme/tab_on.png", "Image/theme/button_off.png");
    // The order is normal, pressed, disabled, and exactly one of the three is visible at each
    // check.
    const auto shown = [&] {
        return std::array{button->getNormalRenderer()->isVisible(), button->getPressedRenderer()->isVisible(),
                          button->getDisabledRenderer()->isVisible()};
    };
    finger.press(kInside);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    finger.move(kOutside);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    // The finger is still down here, outside the button. Losing brightness picks the disabled
    // picture all the same.
    button->setBright(false);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));
    EXPECT_EQ(button->getDisabledRenderer()->getContentSize(), kBox.size);
}

TEST_F(Widgets, OnlyThePlayerTogglingACheckBoxIsReported) {
    std::vector<bool> reports;
    CheckBox* box = place(CheckBox::create(), kBox);
    box->setToggleHandler([&](CheckBox*, bool selected) { reports.push_back(selected); });
    // Setting the state from code reports nothing. The first tap then turns it off and the second
    // on, while the drag ends 300 to the right, off the box, and adds no third report.
    box->setSelected(true);
    tap(kInside);
    tap(kInside);
    drag(kInside, {300, 0});
    EXPECT_THAT(reports, ElementsAre(false, true));
}

TEST_F(Widgets, ATextHasItsSizeRightAfterEachChange) {
    Text* text = Text::create("星座", {}, 30);
    // A Chinese character is about as wide as the font size: two at 30 make 60, and the seven
    // below make 210.
    EXPECT_NEAR(text->getContentSize().width, 60, 1);
    text->setString("十二星座守护者");
    const Size line = text->getContentSize();
    EXPECT_NEAR(line.width, 210, 1);
    // A width of 125 holds four characters of 30, so seven need two lines. The zero height leaves
    // the height to the text.
    text->setTextAreaSize({125, 0});
    EXPECT_EQ(text->getContentSize(), Size(125, 2 * line.height));
    text->ignoreContentAdaptWithSize(true);
    EXPECT_EQ(text->getContentSize(), line);
}

TEST_F(Widgets, ABarFillsItsShareAndKeepsItsSize) {
    LoadingBar* bar = LoadingBar::create("Image/theme/bar_gold.png");
    const Size full = bar->getContentSize();
    // Shares stay within 0 and 1: 250 percent fills the bar, while -1 and not-a-number leave it
    // empty. Only the picture shrinks; the size of the bar and of its clone does not.
    for (const auto& [percent, share] : {std::pair{25.f, 0.25f}, {250, 1}, {-1, 0}, {std::nanf(""), 0}}) {
        bar->setPercent(percent);
        EXPECT_EQ(bar->getVirtualRenderer()->getBoundingBox(), Rect(0, 0, full.width * share, full.height));
        EXPECT_EQ(bar->cloneAs<LoadingBar>()->getContentSize(), full);
    }
}

// Walks both trees in step, in draw order. The assertion on the child counts leaves the call
// before the loop could index past the shorter list, and the trace names the ancestors of a node
// that differs.
void expectSameTree(const Node& copy, const Node& original) {
    SCOPED_TRACE(original.describe());
    EXPECT_EQ(typeid(copy), typeid(original));
    EXPECT_EQ(copy.getName(), original.getName());
    EXPECT_EQ(copy.getBoundingBox(), original.getBoundingBox());
    EXPECT_EQ(copy.isVisible(), original.isVisible());
    EXPECT_EQ(copy.getColor(), original.getColor());
    ASSERT_EQ(copy.getDrawOrder().size(), original.getDrawOrder().size());
    for (std::size_t i = 0; i < copy.getDrawOrder().size(); ++i) {
        expectSameTree(*copy.getDrawOrder()[i], *original.getDrawOrder()[i]);
    }
}

TEST_F(Widgets, ACloneIsADeepCopyThatKeepsHandlers) {
    Widget* gallery = LayoutLoader::getInstance()->load("Image/Theme/Gallery.ExportJson");
    ASSERT_TRUE(gallery);
    gallery->find<Button>("BTN_Upgrade")->setTouchHandler(countClicks());
    Widget* copy = gallery->clone();
    expectSameTree(*copy, *gallery);

    // Only the copy is on the scene, so the click below can come only from the handler that it
    // took over from the original.
    scene->addChild(copy);
    copy->find<Text>("Label_Title")->setString("副本");
    EXPECT_EQ(gallery->find<Text>("Label_Title")->getString(), "星界图鉴");
    tap(copy->find("BTN_Upgrade")->getWorldBox().center());
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ALayoutIsPlacedAsItsSourceSaysAndOutlivesTheLoader) {
    Widget* root = LayoutLoader::getInstance()->load("Image/Theme/Dialog.ExportJson");
    // The loader goes before the tree is used, so the tree must not lean on anything the loader
    // owns.
    LayoutLoader::destroyInstance();
    ASSERT_TRUE(root);
    // This button lies beneath the layout, which is added after it. The tap at 25, 25 must stop at
    // the layout.
    addButton({0, 0, 50, 50});
    scene->addChild(root);

    EXPECT_EQ(root->find("IMG_Base")->getWorldBox(), Rect(50, 320, 620, 640));
    EXPECT_EQ(root->find("BTN_Close")->getWorldBox().center(), Vec2(644, 934));
    EXPECT_EQ(root->find("TextField_Input")->getBoundingBox(), Rect(20, 6, 500, 52));
    tap({25, 25});
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AMissingOrDamagedLayoutIsNull) {
    const orvane::test::TempFolder folder;
    EXPECT_FALSE(LayoutLoader::getInstance()->load("Image/None.ExportJson"));
    EXPECT_THAT(takeMissingReports(), ElementsAre(testing::HasSubstr("None.ExportJson")));
    int count = 0;
    // In turn: an object cut short, an array at the top, an unknown kind, and a position given as
    // text. Each goes into a file of its own, named 1 to 4.
    for (const char* text : {"{", "[1]", R"({"kind":"dial"})", R"({"kind":"panel","at":"here"})"}) {
        const std::string path = folder.path(std::to_string(++count));
        ASSERT_TRUE(Files::writeAtomically(path, text));
        EXPECT_FALSE(LayoutLoader::getInstance()->load(path)) << text;
    }
}

} // namespace
} // namespace engine
