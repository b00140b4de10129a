/*
 * Checks how the game behaves in its window, then checks the test driver itself. The window tests
 * resize or minimise a running client and look at what is shown. The driver tests put plain panels
 * on the Director's overlay and watch `tapped` to learn which one, if any, a simulated touch
 * reached.
 */
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widgets.h"
#include "tests/support/Journey.h"

namespace orvane::test {
namespace {

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Window = Journey;

TEST_F(Window, OfAnyShapeShowsTheWholeGame) {
    // The game's area is 720 by 1280, a ratio of 0.5625. The two windows, at 0.45 and 0.75, lie on
    // either side of it, so both a spare height and a spare width are tried.
    for (const auto& [name, size] : {std::pair{"window-tall", Size{1080, 2400}}, {"window-wide", Size{768, 1024}}}) {
        player.setWindowSize(size).enterGame({.heroes = 5}).screenshot(name, 3);
        EXPECT_EQ(Director::getInstance()->getVisibleRect(), Rect(0, 0, 720, 1280));
    }
}

TEST_F(Window, MinimisedItHoldsTheGameStill) {
    // Minimised straight after launch, before the login button has appeared; ten seconds must then
    // pass without bringing it up.
    player.launch().minimise().advance(10);
    EXPECT_FALSE(player.has("Btn_Login"));
    player.restore().waitFor("Btn_Login");
}

// The other journeys prove something only if the player cannot do what a person could not.
class Driver : public Journey {
protected:
    void SetUp() override { player.launch().waitFor("Btn_Login").advance(1); }

    // The bottom-left anchor makes `box.origin` the lower left corner. All panels share one
    // z-order, so among siblings a later one lies over an earlier one. The handler keeps `this`,
    // so a panel may be touched only while the fixture lives.
    Panel* addPanel(Node* parent, std::string_view name, Rect box) {
        Panel* panel = Panel::create();
        panel->setAnchorPoint(anchor::kBottomLeft);
        panel->setPosition(box.origin);
        panel->setContentSize(box.size);
        panel->setTouchEnabled(true);
        panel->setTouchHandler([this](Widget* sender, TouchEventType type) {
            if (type == TouchEventType::Ended) tapped = sender;
        });
        parent->addChild(panel, 1, name);
        return panel;
    }

    Node* top() const { return Director::getInstance()->getOverlay(); }

    Widget* tapped = nullptr;
};

TEST_F(Driver, RefusesWhatIsCoveredOrOffScreen) {
    addPanel(top(), "Under", {0, 0, 100, 100});
    addPanel(top(), "Lid", {0, 0, 200, 200});
    // Starts at x = 800, beyond the visible width of 720.
    addPanel(top(), "Far", {800, 0, 100, 100});
    EXPECT_THAT([&] { player.tap("Under"); }, ThrowsMessage<std::runtime_error>(HasSubstr("covered by Lid")));
    EXPECT_THAT([&] { player.tap("Far"); }, ThrowsMessage<std::runtime_error>(HasSubstr("off screen")));
    // Both refusals must come before any touch is delivered.
    EXPECT_EQ(tapped, nullptr);
}

TEST_F(Driver, FindsRowsByIndexByTextAndByScrolling) {
    ListView* list = ListView::create();
    list->setAnchorPoint(anchor::kBottomLeft);
    list->setContentSize({400, 300});
    top()->addChild(list, 0, "List");
    std::vector<Widget*> buttons;
    for (int i = 0; i < 12; ++i) {
        Panel* row = Panel::create();
        row->setContentSize({400, 100});
        // The slash is deliberate: `9/12/Get` must be read as the caption `9/12` followed by the
        // name `Get`, although a slash also separates the parts of a path.
        Text* caption = Text::create(std::to_string(i) + "/12");
        caption->setPosition(100, 50);
        row->addChild(caption);
        buttons.push_back(addPanel(row, "Get", {300, 10, 80, 80}));
        list->pushBackItem(row);
    }
    player.advance(0.1).tap("List/Get#1");
    EXPECT_EQ(tapped, buttons[1]);
    // Rows are 100 high in a list of 300, so only the first three of twelve are in view and
    // reported.
    EXPECT_THAT(player.texts("List"), testing::ElementsAre("0/12", "1/12", "2/12"));
    player.scrollTo("9/12/Get", "List").tap("9/12/Get");
    EXPECT_EQ(tapped, buttons[9]);
    // Scrolls back the other way, as the target now lies above the view.
    player.scrollTo("0/12/Get", "List").tap("0/12/Get");
    EXPECT_EQ(tapped, buttons[0]);
}

} // namespace
} // namespace orvane::test
