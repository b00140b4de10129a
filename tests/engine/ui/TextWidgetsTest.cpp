/*
 * Checks the widgets that take or show text: the edit box, rich text and a web view that shows a
 * page as plain labels. drawnTexts collects the visible labels of a subtree in draw order, so the
 * tests compare what is seen rather than what is stored. The editing tests first tap the box to
 * focus it, then type through the director's TextInput and gather the delegate's calls in events.
 * The web tests load from a local server and wait in real time until the client is idle.
 */
#include "engine/io/HttpClient.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichText.h"
#include "engine/ui/WebView.h"
#include "tests/engine/ui/WidgetStage.h"
#include "tests/support/LoopbackHttp.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The texts that a subtree draws, in order.
std::vector<std::string> drawnTexts(const Node& node) {
    if (!node.isVisible()) return {};
    // A label ends the walk, and an empty one adds nothing.
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        return label->getString().empty() ? std::vector<std::string>() : std::vector{label->getString()};
    }
    std::vector<std::string> texts;
    for (const Node* child : node.getDrawOrder())
        std::ranges::copy(drawnTexts(*child), std::back_inserter(texts));
    return texts;
}

class Editing : public WidgetStage, public EditBoxDelegate {
protected:
    void SetUp() override {
        box = place(EditBox::create({}), {0, 0, 200, 50});
        box->setDelegate(this);
        tap({100, 25});
    }

    void editBoxEditingDidBegin(EditBox*) override { events.emplace_back("begin"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back(text); }
    void editBoxEditingDidEnd(EditBox*) override { events.emplace_back("end"); }
    void editBoxReturn(EditBox*) override { events.emplace_back("return"); }

    TextInput& keyboard = director.getTextInput();
    RefPtr<EditBox> box;
    std::vector<std::string> events;
};

TEST_F(Editing, WorksOnWholeCharactersUpToTheLimit) {
    box->setMaxLength(4);
    // The literal is split because a hex escape takes in any hex digits that follow, here the a.
    // The line break and the broken byte are dropped, and b is over the limit of four.
    keyboard.type("白\n羊\xff"
                  "a座b");
    keyboard.type("c");
    keyboard.pressKey(EditKey::Left);
    keyboard.pressKey(EditKey::Backspace);
    keyboard.pressKey(EditKey::Home);
    keyboard.pressKey(EditKey::Backspace);
    keyboard.pressKey(EditKey::Delete);
    keyboard.type("小");
    keyboard.pressKey(EditKey::Enter);
    keyboard.type("late");
    // c is refused and the Backspace at the very start deletes nothing, so neither gives an event.
    EXPECT_THAT(events, ElementsAre("begin", "白羊a座", "白羊座", "羊座", "小羊座", "end", "return"));
}

TEST_F(Editing, ShowsThePlaceholderTheCompositionAndMasks) {
    box->setPlaceHolder("名字");
    EXPECT_THAT(drawnTexts(*box), ElementsAre("名字"));
    keyboard.compose("xing");
    EXPECT_THAT(drawnTexts(*box), ElementsAre("xing"));
    EXPECT_EQ(box->getText(), "");
    keyboard.type("星a");
    box->setPasswordEnabled(true);
    // One dot stands for each character, not for each of the four bytes.
    EXPECT_THAT(drawnTexts(*box), ElementsAre("••"));
    EXPECT_EQ(box->getText(), "星a");
}

TEST_F(Editing, TabGoesDownTheVisibleFieldsOfItsOwnLayoutAndRound) {
    Panel* form = place(Panel::create(), {0, 100, 400, 400});
    std::array<TextField*, 4> fromBottom;
    for (int row = 0; TextField * &field : fromBottom) {
        field = TextField::create();
        field->setPosition(0, 100 * row++);
        form->addChild(field);
    }
    fromBottom[1]->setVisible(false);
    fromBottom[3]->beginEditing();
    // From the top field 3 Tab goes to 2, skips the hidden 1, and from 0 returns to 3. The
    // fixture's own box lies outside the panel and is passed over.
    for (const int expected : {2, 0, 3}) {
        keyboard.pressKey(EditKey::Tab);
        EXPECT_TRUE(fromBottom[expected]->isEditing()) << expected;
    }
}

TEST_F(Editing, ANumericBoxTakesOnlyDigits) {
    box->setNumeric(true);
    keyboard.type("-1.5e３2");
    EXPECT_EQ(box->getText(), "152");
}

TEST_F(Editing, EndsBeforeAButtonElsewhereHearsOfItsTouch) {
    addButton({300, 0, 100, 50})->setTouchHandler([this](auto...) { events.emplace_back("button"); });
    finger.press({350, 25});
    EXPECT_THAT(events, ElementsAre("begin", "end", "return", "button"));
}

TEST_F(Editing, GivesTheKeyboardBackWhenHiddenOrRemoved) {
    box->setVisible(false);
    pass(1);
    EXPECT_FALSE(keyboard.getFocus());
    box->setVisible(true);
    tap({100, 25});
    ASSERT_TRUE(keyboard.getFocus());
    // No frame passes before the check, so the removal itself must release the focus.
    box->removeFromParent();
    EXPECT_FALSE(keyboard.getFocus());
}

using RichTexts = WidgetStage;

TEST_F(RichTexts, WrapAcrossRunsButNotInsideAWordOrBeforeAClosingMark) {
    RichText* text = place(RichText::create(), {0, 0, 101, 300});
    text->ignoreContentAdaptWithSize(false);
    text->pushBack({"一二三", {}, 20});
    text->pushBack({"四五六七八九十，好好 Orvane", {}, 20, colors::kRed});
    text->pushBackLineBreak();
    text->pushBack({"终", {}, 20});
    pass();
    // Five characters of 20 fit into 101. The comma may not open a line, so 十 moves down with it
    // although it would still fit. A line made of two runs is drawn as two texts.
    EXPECT_THAT(drawnTexts(*text), ElementsAre("一二三", "四五", "六七八九", "十，好好 ", "Orvane", "终"));

    text->ignoreContentAdaptWithSize(true);
    text->setVerticalSpace(10);
    text->formatText();
    // Without wrapping only the explicit break is left, which gives two lines of 24 and one gap of
    // 10.
    EXPECT_FLOAT_EQ(text->getContentSize().height, 2 * 24 + 10);
}

class WebPages : public WidgetStage {
protected:
    WebPages() {
        server.Get("/notice", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                "<title>x</title><h1>公告</h1><script>run()</script><p>\n A  &amp; <b>B</b><br>C<ul><li>D",
                "text/html");
        });
        server.start();
    }
    // The body runs before the members are destroyed, so the client stops while the server still
    // exists.
    ~WebPages() override { HttpClient::shutdown(); }

    WebView* open(const std::string& path) {
        WebView* view = place(WebView::create(), {0, 0, 600, 400});
        view->loadURL(server.url(path));
        return view;
    }

    void finishLoading() {
        // The requests take real time, so a real millisecond goes by for each simulated frame.
        for (; !HttpClient::idle(); pass())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pass();
    }

    orvane::test::LoopbackHttp server;
};

TEST_F(WebPages, ShowTheirTextOrANoticeAndMayCloseWhileLoading) {
    const WebView* page = open("/notice");
    const WebView* absent = open("/absent");
    open("/notice")->removeFromParent();
    // Frees the removed view now, while its request may still be under way.
    Ref::drainAutoreleased();
    finishLoading();
    // The title and the script are left out, blanks are merged, and bold text is a run of its own.
    EXPECT_THAT(drawnTexts(*page), ElementsAre("公告", "A & ", "B", "C", "• ", "D"));
    EXPECT_THAT(drawnTexts(*absent), ElementsAre(testing::HasSubstr("无法打开")));
}

} // namespace
} // namespace engine
