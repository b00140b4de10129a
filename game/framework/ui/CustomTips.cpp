#include "game/framework/ui/CustomTips.h"

#include "game/framework/Screen.h"

namespace orvane {
namespace {

constexpr float kLifeSeconds = 2;
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.5f;
constexpr float kFadeSeconds = 1;
constexpr float kRise = 30;
// What a background grows by when its text is too wide for it.
constexpr Size kPadding{50, 10};
constexpr float kScreenMargin = 10;

// Breaks a text that would run off the screen into lines, and gives the height that this adds. A plate as wide as the
// screen still has its margins, so nothing is clipped.
float wrapToScreen(Text* label) {
    const float widest = visibleSize().width - kPadding.width - 2 * kScreenMargin;
    const Size oneLine = label->getContentSize();
    if (oneLine.width <= widest) return 0;
    label->setTextHorizontalAlignment(HAlign::Center);
    label->setTextAreaSize({widest, 0});
    return label->getContentSize().height - oneLine.height;
}

} // namespace

void CustomTips::show(const std::string& text, const std::string& background, int fontSize, Color color) {
    create(text.c_str(), background, fontSize, color);
}

void CustomTips::showUtf8(const std::string& text, const std::string& background, int fontSize, Color color) {
    create(text, background, fontSize, color);
}

CustomTips* CustomTips::create(const std::string& text, const std::string& background, int fontSize, Color color) {
    return make<CustomTips>(text, background, fontSize, color);
}

CustomTips::CustomTips(const std::string& text, const std::string& background, int fontSize, Color color) {
    setName("CustomTips");
    initUI(text, background, fontSize, color);
}

void CustomTips::initUI(const std::string& text, const std::string& background, int fontSize, Color color) {
    Text* label = Text::create(text, font::Body, fontSize);
    label->setColor(color);
    const float extraHeight = wrapToScreen(label);

    ImageView* plate = addCentered(this, ImageView::create(background));
    plate->setScale9Enabled(true);
    const Size natural = plate->getContentSize();
    const float textWidth = label->getContentSize().width;
    // A text that fits the plate leaves it as drawn; a wider one gets a margin on each side.
    if (textWidth > natural.width)
        plate->setContentSize({textWidth + kPadding.width, natural.height + kPadding.height + extraHeight});
    addCentered(plate, label);
    background_ = plate;
}

bool CustomTips::init() {
    if (!runningScene()) return false;
    runningScene()->addChild(this, zorder::kPopup);
    dispose();
    return true;
}

void CustomTips::onEnter() {
    Layer::onEnter();
    background_->setScale(0);
    Action* popUp = act::ease(Ease::BackOut, act::scaleTo(kPopSeconds, 1));
    Action* driftAway = act::spawn(act::fadeOut(kFadeSeconds), act::moveBy(kFadeSeconds, {0, kRise}));
    background_->runAction(act::sequence(popUp, act::delay(kHoldSeconds), act::ease(Ease::SineOut, driftAway)));
}

void CustomTips::dispose() {
    scheduleOnce(
        "CustomTips::callBackDispose", [this] { callBackDispose(); }, kLifeSeconds);
}

void CustomTips::callBackDispose() {
    removeFromParent();
}

} // namespace orvane
