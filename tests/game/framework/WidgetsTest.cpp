/*
 * Drives the shared widgets on a test stage and checks what a player would see: pixels, scales,
 * textures, label texts and positions. Input goes through the simulated finger and text input, and
 * frames are advanced by hand, so results don't depend on real time. The list test brings its own
 * small list, whose rows show the text of their parameters, to follow reuse and refresh.
 */
#include "engine/render/Bitmap.h"
#include "engine/scene/TextInput.h"
#include "game/framework/ui/CustomButton.h"
#include "game/framework/ui/EditBoxEx.h"
#include "game/framework/ui/ILayerList.h"
#include "game/framework/ui/SimpleRichText.h"
#include "game/framework/ui/UIPagingIconBar.h"
#include "game/framework/ui/mySuperRichText.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {
namespace {

using testing::ElementsAre;

using CommonWidgets = ModuleStage;

TEST_F(CommonWidgets, OutlineFollowsItsTextAndItsClones) {
    director.setView(View::create({.size = View::kDefaultSize, .offscreen = true}));
    // Clears the scene before it adds the text, so that a picture holds one text alone. The view
    // is offscreen and its pixels are compared as a whole.
    const auto picture = [&](Widget* text) {
        scene->removeAllChildren();
        addCentered(scene, text);
        director.draw();
        return director.getView()->capture().pixels;
    };
    constexpr TextStyle kPlain{font::Body, 40, colors::kYellow};
    constexpr TextStyle kOutlined{font::Body, 40, colors::kYellow, Outline{colors::kRed, 3}};
    const auto expected = picture(createText("星座 1234", kOutlined));
    // Without this check the equalities below could hold even if no outline were drawn.
    EXPECT_TRUE(picture(createText("星座 1234", kPlain)) != expected);

    // Starts with another text, size and outline, so that equal pixels later prove that nothing of
    // the old style stays behind.
    Text* changed = createText("old", {.size = 12, .outline = Outline{colors::kBlue, 1}});
    styleText(changed, kOutlined)->setString("星座 1234");
    EXPECT_EQ(changed->getChildrenCount(), 4);
    EXPECT_TRUE(picture(changed) == expected);
    // The clone is made before picture() runs, while its source is still in the scene.
    EXPECT_TRUE(picture(changed->clone()) == expected);
}

TEST_F(CommonWidgets, CustomButtonTakesOverAndRestoresItsChildrenAfterEachPress) {
    Button* original = addButton({100, 100, 200, 80});
    original->setName("BTN_Buy");
    Text* caption = addCentered(original, Text::create("买"));
    caption->setScale(0.5f);

    const CustomButton* button = CustomButton::create(original);
    EXPECT_EQ(scene->getChildrenCount(), 1);
    EXPECT_EQ(scene->find("BTN_Buy"), button);
    // Pressing scales the caption from 0.5 to 0.55, a factor of 1.1, and lifting must bring back
    // exactly 0.5. Three rounds would reveal a scale that drifts with repetition.
    for (int press = 1; press <= 3; ++press) {
        finger.press({150, 150});
        EXPECT_FLOAT_EQ(caption->getScale(), 0.55f);
        EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScale(), 1.1f);
        finger.lift({150, 150});
        EXPECT_EQ(caption->getScale(), 0.5f);
        EXPECT_EQ(clicks, press);
    }
}

TEST_F(CommonWidgets, EditBoxTakesTheFieldsPlaceAndLimits) {
    TextField* field = place(TextField::create(), {100, 100, 300, 50});
    field->setName("TextField_Password");
    field->setPasswordEnabled(true);
    field->setMaxLength(4);
    EditBoxEx* box = EditBoxEx::create(field);
    scene->addChild(box);
    box->addTouchDownActionEventListenerEx(countClicks());
    // An empty listener after the counting one must neither replace it nor fail when the tap
    // arrives.
    box->addTouchDownActionEventListenerEx({});

    tap("TextField_Password");
    // Six characters are typed and four stay. The limit counts characters, not bytes, since these
    // take three bytes apiece in UTF-8.
    director.getTextInput().type("星座密码太长");
    EXPECT_EQ(box->getText(), "星座密码");
    EXPECT_TRUE(box->isPasswordEnabled());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(field->isVisible());
}

TEST_F(CommonWidgets, PagingBarLightsOneDotWithinRange) {
    EXPECT_EQ(UIPagingIconBar::create(0, 0), nullptr);
    // Page 5 of 3 is clamped to the last dot, as -1 below is clamped to the first. The dots carry
    // their page number as tag, and the lit one is known by its differing texture.
    UIPagingIconBar* bar = UIPagingIconBar::create(3, 5);
    const auto dot = [&](int page) { return bar->getChildByTag<Sprite>(page)->getTexture(); };
    EXPECT_TRUE(dot(0) == dot(1) && dot(1) != dot(2));
    bar->setPageIconHighlighted(-1);
    EXPECT_TRUE(dot(0) != dot(1) && dot(1) == dot(2));
}

TEST_F(CommonWidgets, MarkupBreaksLinesAndDropsItsColourMarks) {
    SimpleRichText* text = SimpleRichText::create();
    text->setString("old", 24, colors::kWhite);
    // The bars separate pieces, and the empty piece between them vanishes. "/n" breaks the line,
    // and the colour marks "0xf5fe00::" and "f::" are cut off, while a later "::" in the same
    // piece stays as text. The empty string set afterwards leaves this text in place.
    text->setString("X||0xf5fe00::Y/nf::a::b", 24, colors::kWhite);
    text->setString("", 24, colors::kWhite);
    EXPECT_EQ(text->getString(), "XY\na::b");
}

TEST_F(CommonWidgets, ChatTextWrapsWithinItsWidthAndLosesNoCharacter) {
    const std::string line = "星座星座星座星座iiiiiiiiiiiiiiii星座星座";
    // A width of 5 is less than one character of size 24, so a row must still take one character
    // instead of looping or dropping it; hence the bound of at least 25 below.
    for (const float width : {150.f, 5.f}) {
        mySuperRichText* text = place(mySuperRichText::create(), {0, 0, width, 400});
        text->ignoreContentAdaptWithSize(false);
        text->setVerticalSpace(10);
        text->pushBackElement(myRichElementText::create(0, colors::kWhite, kOpaque, line, font::Body, 24));
        frame();

        std::string joined;
        float rowTop = 400;
        for (const Node* piece : text->getProtectedChildren().front()->getChildren()) {
            const Rect box = piece->getWorldBox();
            EXPECT_LE(box.maxX(), std::max(width, 25.f));
            // A piece is a row of its own here. The spacing of 10 also applies above the first
            // row, whose top is therefore at 390 in a box 400 high.
            EXPECT_NEAR(box.maxY(), rowTop - 10, 0.01);
            rowTop = box.minY();
            joined += texts(piece).front();
        }
        EXPECT_EQ(joined, line);
    }
}

class NumberList : public ILayerList {
public:
    struct Param : INodeParam {
        std::string text;
    };

    struct Row : IUIListNode {
        // A null parameter means that the row's entry is no longer in the list.
        void updateParam(INodeParam* param) override {
            label->setString(param ? static_cast<Param*>(param)->text : "gone");
        }
        Text* label = addCentered(this, Text::create());
    };

    IUIListNode* createNodeInstance() override { return ++rowsMade, make<Row>(); }
    const ParamList* getParamList() override { return &params; }
    using ILayerList::getTableView;

    // Changes the parameters alone; rows on screen keep their old text until the list is told to
    // refresh them.
    void relabel(const std::string& prefix) {
        for (INodeParam* param : params)
            static_cast<Param*>(param)->text = prefix + std::to_string(param->id);
    }

    ParamList params;
    int rowsMade = 0;
};

TEST_F(CommonWidgets, ListReusesItsRowsAndRefreshesThemById) {
    auto* list = make<NumberList>();
    // Ids start at 100 while positions start at 0, so confusing the two would show up in the
    // texts.
    for (int id = 100; id < 150; ++id)
        list->params.emplace_back(make<NumberList::Param>())->id = id;
    list->relabel("a");
    // Rows 100 high in a view of 250 make two and a half, so three rows are in sight.
    list->initViewUI({300, 100}, {300, 250}, list, 0);
    scene->addChild(list);
    EXPECT_THAT(texts(), ElementsAre("a100", "a101", "a102"));

    list->getTableView()->setContentOffset({0, 0}, 1);
    elapse(2);
    // Fifty entries were scrolled past, yet at most five rows may have been created; the others
    // are reused.
    EXPECT_LE(list->rowsMade, 5);

    list->relabel("b");
    list->updateNodeStateByTag(148);
    // Row 100 is out of sight, so this call must change nothing. 147 and 149 were not named and
    // keep their old "a" texts.
    list->updateNodeStateByTag(100);
    EXPECT_THAT(texts(), testing::UnorderedElementsAre("a147", "b148", "a149"));
    list->params.clear();
    list->updateNodesState();
    EXPECT_THAT(texts(), ElementsAre("gone", "gone", "gone"));
}

} // namespace
} // namespace orvane::test
