/*
 * Renders scenes into an offscreen view and checks the captured pixels, and in places also the
 * draw calls or texture bytes they cost. A test adds nodes with put() or fill() and calls draw(),
 * which stores the frame in picture; at() and ink() then read that frame, so a change to the scene
 * shows only after another draw(). Coordinates start at the bottom left, and in the window that
 * SetUp() opens one world unit is one pixel.
 */
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/Stage.h"
#include "tests/support/TempFolder.h"

#include <fstream>

namespace engine {
namespace {

using namespace colors;
using testing::ElementsAre;

constexpr const char* kTitleFont = "fonts/Aachenb.ttf";

// Leaves two steps per channel for rounding and ignores alpha. The plus signs make the message
// print numbers instead of characters.
MATCHER_P(Shows, color, "") {
    *result_listener << "it shows " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::max({std::abs(arg.r - color.r), std::abs(arg.g - color.g), std::abs(arg.b - color.b)}) <= 2;
}

class Drawing : public Stage {
protected:
    void SetUp() override { open({}); }

    // May be called again in mid-test to change the window: the scene and its nodes stay and are
    // drawn in the new view.
    void open(Size window) {
        director.setView(nullptr);
        pass();
        director.setView(View::create({.size = window, .offscreen = true}));
        ASSERT_NE(director.getView(), nullptr);
    }

    // Eight pixels square: red on top of green on the left, blue on the right.
    std::string flagFile() {
        Bitmap flag(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                flag.at(x, y) = x >= 4 ? Pixel{0, 0, 255, 255} : y < 4 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
        // Repeated calls write the same picture to the same path, so a test may call this just to
        // get the name.
        flag.savePng(folder.path("flag.png"));
        return folder.path("flag.png");
    }

    template <class T>
    T* put(T* node, Rect box, Node* parent = nullptr) {
        node->setAnchorPoint(anchor::kBottomLeft);
        node->setPosition(box.origin);
        // An empty size, as in {100, 100, 0, 0}, leaves the node the size it already has, such as
        // that of its text.
        if (!box.size.isEmpty()) node->setContentSize(box.size);
        (parent ? parent : scene)->addChild(node);
        return node;
    }

    Node* fill(Color color, Rect box, Node* parent = nullptr) {
        return put(ColorLayer::create(color, kOpaque), box, parent);
    }

    void draw() {
        director.draw();
        picture = director.getView()->capture();
    }

    // From the bottom left, as the world is.
    Color at(int x, int y) const { return picture.colorAt(x, picture.height - 1 - y); }

    // The box, y up, around the pixels in which the given channel is bright.
    Rect ink(std::uint8_t Pixel::*channel = &Pixel::r) const {
        // Works on a copy, whose alpha is overwritten to mark the bright pixels for findInk().
        // White is bright in all channels, so it counts as ink whichever one is asked for.
        Bitmap marked = picture;
        for (Pixel& pixel : marked.pixels)
            pixel.a = pixel.*channel > 128;
        const PixelBox box = marked.findInk();
        // Turns y over: in a picture 1280 high, a box 50 high that starts 1080 from the top gets y
        // = 1280 - 1080 - 50 = 150.
        return {box.x, picture.height - box.y - box.height, box.width, box.height};
    }

    std::size_t drawCalls() const { return director.getView()->getRenderer().getDrawList().getCalls().size(); }

    orvane::test::TempFolder folder;
    Bitmap picture;
};

TEST_F(Drawing, SpritesStandUprightAndFlipTintAndGrey) {
    Sprite* sprite = put(Sprite::create(flagFile()), {100, 100, 80, 80});
    draw();
    // A flag pixel covers 10 units, so the left half is red above y 140 and green below it; x 99
    // lies just outside.
    EXPECT_THAT((std::array{at(110, 170), at(110, 110), at(170, 140), at(99, 140)}),
                ElementsAre(Shows(kRed), Shows(kGreen), Shows(kBlue), Shows(kBlack)));
    sprite->setFlippedX(true);
    sprite->setColor({128, 255, 255});
    draw();
    // Flipped, the red quarter is at the top right, and the tint scales its 255 down to 128.
    EXPECT_THAT(at(170, 170), Shows(Color(128, 0, 0)));
    sprite->setColor(kWhite);
    sprite->setGrayscale(true);
    draw();
    // Grey goes by brightness: pure red weighs 0.299, and 0.299 x 255 is 76.
    EXPECT_THAT(at(170, 170), Shows(Color(76, 76, 76)));
}

TEST_F(Drawing, NineSlicesKeepTheirCorners) {
    put(Sprite::create(flagFile()), {0, 0, 200, 200})->setCapInsets({5, 2, 2, 5});
    draw();
    // The left cap keeps its 5 pixels, so x 10 already lies in the stretched middle, which is
    // blue. Stretched as a whole, the flag would still be red or green there.
    EXPECT_THAT((std::array{at(1, 190), at(1, 1), at(10, 100)}), ElementsAre(Shows(kRed), Shows(kGreen), Shows(kBlue)));
}

TEST_F(Drawing, OpacityBlendsAddsAndCascadesOnlyWhenAskedTo) {
    fill({0, 100, 100}, {0, 0, 300, 100});
    Node* veil = fill(kRed, {0, 0, 100, 100});
    veil->setOpacity(128);
    fill(kWhite, {100, 0, 50, 100}, veil);
    put(Sprite::create(flagFile()), {200, 0, 100, 100})->setBlend(Blend::Additive);
    draw();
    // Red at 128 of 255 over (0, 100, 100) gives 128 red and leaves about half of the 100s.
    EXPECT_THAT(at(50, 50), Shows(Color(128, 50, 50)));
    // The white child lies on the veil's node but takes neither its colour nor its opacity yet.
    EXPECT_THAT(at(120, 50), Shows(kWhite));
    EXPECT_THAT(at(210, 90), Shows(Color(255, 100, 100)));
    veil->setCascadeColorEnabled(true);
    veil->setCascadeOpacityEnabled(true);
    draw();
    // With both cascades on, the white child is tinted red and half clear, so it looks just like
    // the veil itself.
    EXPECT_THAT(at(120, 50), Shows(Color(128, 50, 50)));
}

TEST_F(Drawing, ScaledEdgesHaveNoDarkFringeAndSmallPicturesAverage) {
    Bitmap stripes(64, 64);
    for (int y = 0; y < 64; y += 4)
        std::fill_n(&stripes.at(0, y), 64, Pixel{255, 255, 255, 255});
    fill(kWhite, {0, 0, 300, 300});
    for (const Rect box : {Rect{0, 0, 300, 300}, Rect{400, 0, 8, 8}}) {
        Sprite* sprite = Sprite::create();
        sprite->setTexture(make<Texture>(stripes));
        put(sprite, box);
    }
    draw();
    // The layer behind is white, so stripes and gaps must both come out white. Colour drawn in
    // from clear pixels would show as darker lines at the stripes' edges. Forty rows take in two
    // stripes and the gaps beside them.
    for (int y = 0; y < 40; ++y)
        EXPECT_THAT(at(100, y), Shows(kWhite));
    // Eight rows of the picture shrink into one pixel and two of them are white, so over black it
    // shows a quarter of 255.
    EXPECT_THAT(at(404, 4), Shows(Color(64, 64, 64)));
}

TEST_F(Drawing, APictureShownBothExactlyAndEnlargedIsSharpAndSmooth) {
    Bitmap dot(200, 200, {0, 0, 0, 255});
    dot.at(0, 199).r = 255;
    // Both sprites share this texture, so smoothing cannot be a fixed property of it: it has to
    // suit the size at which each is drawn.
    auto* texture = make<Texture>(dot);
    for (const Rect box : {Rect{0, 0, 400, 400}, Rect{500, 0, 200, 200}}) {
        Sprite* sprite = Sprite::create();
        sprite->setTexture(texture);
        put(sprite, box);
    }
    draw();
    // At double size, the centre of pixel 2 falls at 1.25 in the picture, a quarter of the way
    // back from pixel 1's centre to pixel 0's, hence 64. At its own size the dot stays one sharp
    // pixel.
    EXPECT_THAT((std::array{at(2, 0), at(500, 0), at(501, 0)}),
                ElementsAre(Shows(Color(64, 0, 0)), Shows(kRed), Shows(kBlack)));
}

TEST_F(Drawing, NestedClipsIntersectAndGlobalZLiftsASubtree) {
    Node* outer = put(Node::create(), {100, 100, 100, 100});
    Node* inner = put(Node::create(), {50, 50, 100, 100}, outer);
    outer->setClippingEnabled(true);
    inner->setClippingEnabled(true);
    fill(kRed, {-500, -500, 1000, 1000}, inner);
    draw();
    // The outer clip spans 100 to 200 and the inner one 150 to 250, so only 150 to 200 is left of
    // the far larger fill.
    EXPECT_EQ(ink(), Rect(150, 150, 50, 50));

    // The blue layer is added later and would cover the red. The raised order lifts the outer
    // node's whole subtree above it, and the clips still hold: 140 stays blue.
    outer->setGlobalZOrder(1);
    fill(kBlue, {0, 0, 720, 1280});
    draw();
    EXPECT_THAT(at(160, 160), Shows(kRed));
    EXPECT_THAT(at(140, 140), Shows(kBlue));
}

TEST_F(Drawing, AStencilKeepsItsInsideOrItsOutside) {
    fill(kBlue, {0, 0, 720, 1280});
    Node* stencil = ColorLayer::create(kGreen, kOpaque, {40, 40});
    stencil->setPosition(10, 10);
    ClippingNode* clip = put(ClippingNode::create(stencil), {100, 100, 0, 0});
    fill(kRed, {0, 0, 100, 100}, clip);
    draw();
    // The stencil sits at 10, 10 inside a node at 100, 100. It only shapes the red content, and
    // its own green is not drawn.
    EXPECT_EQ(ink(), Rect(110, 110, 40, 40));
    clip->setInverted(true);
    draw();
    // Inverted, the hole is where the stencil lies. The third point is blue for another reason:
    // the red content ends at 200.
    EXPECT_THAT((std::array{at(120, 120), at(190, 190), at(300, 300)}),
                ElementsAre(Shows(kBlue), Shows(kRed), Shows(kBlue)));
}

TEST_F(Drawing, AThresholdTakesAFaintStencilWhollyOrNotAtAll) {
    fill(kBlue, {0, 0, 720, 1280});
    ClippingNode* clip = put(ClippingNode::create(ColorLayer::create(kGreen, 100, {40, 40})), {100, 100, 0, 0});
    fill(kRed, {0, 0, 100, 100}, clip);
    // The stencil's alpha is 100 of 255, or 0.392, which lies between the two thresholds. Content
    // shows at full strength or not at all, without taking on the stencil's faintness.
    for (const auto& [threshold, shown] : {std::pair{0.38f, kRed}, {0.4f, kBlue}}) {
        clip->setAlphaThreshold(threshold);
        draw();
        EXPECT_THAT((std::array{at(120, 120), at(190, 190)}), ElementsAre(Shows(shown), Shows(kBlue)));
    }
}

TEST_F(Drawing, RadialProgressSweepsFromTwelveEitherWay) {
    RadialProgress* ring = put(RadialProgress::create(flagFile()), {0, 0, 100, 100});
    ring->setPercentage(25);
    draw();
    // A quarter, clockwise from twelve, uncovers the top right, where the flag is blue. Reversed,
    // it uncovers the top left, which is red.
    EXPECT_EQ(ink(&Pixel::b), Rect(50, 50, 50, 50));
    ring->setReversed(true);
    draw();
    EXPECT_EQ(ink(), Rect(0, 50, 50, 50));
}

TEST_F(Drawing, TextFillsItsBoxAndItsOutlineGrowsEvenly) {
    for (const char* font : {"", kTitleFont}) {
        scene->removeAllChildren();
        // The j reaches below the baseline, so the label's box has to leave room for that too.
        Label* label = put(Label::create("国王j", font, 60), {100, 100, 0, 0});
        label->setColor(kRed);
        draw();
        const Rect plain = ink();
        // A box equal to its own intersection lies wholly inside the other: the ink may pass the
        // label's sides by two pixels at most. The next check keeps the label from being much
        // wider than its ink.
        EXPECT_EQ(plain.intersection({98, 98, label->getContentSize().width + 4, 76}), plain);
        EXPECT_GT(plain.size.width, label->getContentSize().width - 12);

        label->setOutline(kGreen, 4);
        draw();
        // The outline is pure green and adds no red, so the red box still measures the letters
        // alone.
        EXPECT_EQ(ink(), plain);
        EXPECT_LE(ink(&Pixel::g).center().distance(plain.center()), 1);
        // Four pixels on either side make the green box eight wider.
        EXPECT_NEAR(ink(&Pixel::g).size.width, plain.size.width + 8, 1);
    }
}

TEST_F(Drawing, ACharacterThatAFontLacksComesFromTheDefaultFont) {
    Label* label = put(Label::create("한", kTitleFont, 60), {100, 100, 0, 0});
    draw();
    const Rect borrowed = ink();
    label->setFontName("");
    draw();
    // Without this, two blank pictures would pass as equal.
    EXPECT_FALSE(borrowed.size.isEmpty());
    EXPECT_EQ(borrowed, ink());
}

TEST_F(Drawing, EverChangingTextStaysWithinItsMemory) {
    Label* label = put(Label::create("魔法水晶星座英雄", "", 60), {0, 0, 0, 0});
    const std::size_t before = Texture::getTotalBytes();
    // Sixty sizes of eight characters need new glyph pictures each time, so old ones have to be
    // given up to stay within 24 MiB of the start.
    for (int size = 200; size < 260; ++size) {
        label->setFontSize(static_cast<float>(size));
        label->setDimensions({720, 0});
        director.draw();
        ASSERT_LE(Texture::getTotalBytes() - before, 24 << 20);
    }
    draw();
    // Making room must not cost the glyphs in use: at size 259 a line of 720 still holds two
    // characters, some 500 wide.
    EXPECT_GT(ink().size.width, 400);
}

TEST_F(Drawing, LikeThingsBatchAndUnseenThingsCostNothing) {
    const std::string flag = flagFile();
    put(Label::create("behind"), {});
    fill(kBlue, {0, 0, 720, 1280});
    // A label stands between any two flags in drawing order. Unless those out of view are dropped
    // first, they would break up the run of flags that is to become one call.
    for (int i = 0; i < 50; ++i) {
        put(Sprite::create(flag), {i * 10, 0, 8, 8});
        put(Label::create("far"), {5000, 0, 0, 0});
    }
    draw();
    // One call for the blue layer and one for all the flags; the first label is wholly covered by
    // the layer.
    EXPECT_EQ(drawCalls(), 2);
}

TEST_F(Drawing, CuttingAwayWhatPanelsCoverChangesNoPixel) {
    // Opaque but for a clear rim and a half-clear spot.
    Bitmap panel(64, 64);
    // Leaves 6 clear rows at the top and bottom and 4 clear columns at either side.
    for (int y = 6; y < 58; ++y)
        std::fill_n(&panel.at(4, y), 56, Pixel{40, 40, 90, 255});
    panel.at(12, 40) = {0, 0, 0, 128};

    // In the second window a unit is about 0.77 pixels, so edges that met the pixel grid in the
    // first now fall inside pixels.
    for (const Size window : {Size{720, 1280}, Size{557, 990}}) {
        open(window);
        scene->removeAllChildren();
        Node* all = put(Node::create(), {});
        put(Sprite::create(flagFile()), {0, 0, 720, 1280}, all)->setFlippedX(true);
        put(Sprite::create(flagFile()), {60, 300, 200, 200}, all)->setRotation(30);
        put(Label::create("hidden"), {300, 300, 0, 0}, all);
        const auto cover = [&](Rect box) {
            Sprite* sprite = Sprite::create();
            sprite->setTexture(make<Texture>(panel));
            return put(sprite, box, all);
        };
        // The panels differ in what could mislead the cutting: sliced edges off the grid, a flip
        // that moves the half-clear spot, and opacity, additive blending and rotation. A panel
        // that lets the background through must not cut it away.
        cover({100.5, 100.25, 500, 400})->setCapInsets({20, 20, 20, 20});
        cover({50, 600, 300, 300})->setFlippedY(true);
        cover({400, 600, 200, 200})->setOpacity(200);
        cover({100, 1000, 200, 200})->setBlend(Blend::Additive);
        cover({400, 1000, 200, 200})->setRotation(20);
        draw();
        const Bitmap cut = picture;
        EXPECT_EQ(drawCalls(), 1 + 5) << "The flags in one call, and five panels; the label is out of sight.";

        // Masked content hides nothing, so under a mask that keeps everything it is all drawn.
        ClippingNode* mask = put(ClippingNode::create(Node::create()), {});
        mask->setInverted(true);
        mask->addChild(all);
        draw();
        // Compares whole pictures, since a wrong cut might show only as a thin line along one
        // panel's edge.
        for (int y = 0; y < cut.height; ++y)
            for (int x = 0; x < cut.width; ++x)
                ASSERT_THAT(cut.colorAt(x, y), Shows(picture.colorAt(x, y))) << "at " << x << ", " << y;
    }
}

TEST_F(Drawing, PoliciesLetterboxOrCropTheDesignArea) {
    put(Sprite::create(flagFile()), {0, 0, 720, 1280});
    // Drawn once in the first window, so the checks below also show that the sprite outlives a
    // change of view.
    draw();
    open({768, 1024});
    director.getView()->setDesignResolutionSize({720, 1280}, ResolutionPolicy::ShowAll);
    draw();
    EXPECT_EQ(director.getVisibleRect(), Rect(0, 0, 720, 1280));
    // The scale is the smaller of 768 / 720 and 1024 / 1280, so 0.8. The area is then 576 pixels
    // wide, with bars of 96 on both sides, and fills columns 96 to 671.
    EXPECT_THAT((std::array{at(95, 1023), at(96, 1023), at(671, 0), at(672, 0)}),
                ElementsAre(Shows(kBlack), Shows(kRed), Shows(kBlue), Shows(kBlack)));

    open({540, 1200});
    director.getView()->setDesignResolutionSize({720, 1280}, ResolutionPolicy::NoBorder);
    // Here the larger scale wins, 1200 / 1280 = 0.9375. The window then shows 540 / 0.9375 = 576
    // units of the width, and 72 are cropped on either side.
    EXPECT_EQ(director.getVisibleRect(), Rect(72, 0, 576, 1280));
    EXPECT_THAT(director.getView()->windowToWorld({0, 0}), IsAt(72, 1280));
}

TEST_F(Drawing, MissingFilesAreReportedAndDrawNothing) {
    // Empties the list, so that the check at the end sees only this test's reports.
    takeMissingReports();
    put(Sprite::create("Image/none.png"), {0, 0, 50, 50});
    put(RadialProgress::create("Image/none.png"), {0, 0, 50, 50})->setPercentage(100);
    EXPECT_GT(Label::create("星", "fonts/none.ttf")->getContentSize().width, 0);
    draw();
    EXPECT_EQ(drawCalls(), 0);
    // Two nodes ask for the same picture, yet it is reported once. The label with the missing font
    // still gets a width.
    EXPECT_THAT(takeMissingReports(), ElementsAre("file Image/none.png", "file fonts/none.ttf"));
}

TEST_F(Drawing, TheCacheReportsEachRequestOnceAndFreesWhatIsUnused) {
    TextureCache& cache = director.getTextureCache();
    const std::string flag = flagFile();
    std::ofstream(folder.path("broken.png")) << "not a picture";
    const auto request = [&](const std::string& path) {
        cache.loadAsync(path, [&](const Texture* texture) { trace += texture ? "1" : "0"; });
    };
    for (const std::string& path : {flag, folder.path("broken.png"), flag, folder.path("absent.png")})
        request(path);
    cache.awaitDecoding();
    pass();
    // The picture is loaded by now, but the callback still waits for the next pass, as the
    // unchanged trace shows.
    request(flag);
    EXPECT_EQ(trace, "1010");
    pass(1);
    EXPECT_EQ(trace, "10101");

    Sprite* user = put(Sprite::create(flag), {});
    // A texture that a sprite still shows is not unused, so this call must leave it.
    cache.removeUnusedTextures();
    EXPECT_TRUE(cache.contains(flag));
    user->removeFromParent();
    pass();
    cache.removeUnusedTextures();
    EXPECT_FALSE(cache.contains(flag));
}

TEST_F(Drawing, TheCacheForgetsWhatIsNeitherShownNorAskedFor) {
    constexpr float kLongWhile = 400;
    TextureCache& cache = director.getTextureCache();
    Sprite* user = put(Sprite::create(flagFile()), {});
    const auto isKeptAfterAWhile = [&] {
        // One long step is enough to count as a long while; no frames are needed in between.
        director.step(kLongWhile);
        return cache.contains(flagFile());
    };
    // A texture on show survives any such while, so two in a row are tried.
    EXPECT_TRUE(isKeptAfterAWhile() && isKeptAfterAWhile());
    user->removeFromParent();
    // With the sprite gone, this request alone keeps the texture, and only for the first of the
    // next two whiles.
    cache.load(flagFile());
    EXPECT_TRUE(isKeptAfterAWhile());
    EXPECT_FALSE(isKeptAfterAWhile());
}

} // namespace
} // namespace engine
