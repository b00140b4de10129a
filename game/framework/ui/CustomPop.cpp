/*
 * Builds a message box from a layout, fits its text and buttons to the type, and adds itself to
 * the running scene as the last step of init(). A tap goes through answerWith() to onBtnClicked(),
 * which hides the box, calls back and removes it a frame later. Visibility therefore tells an open
 * box from an answered one, which isShowing() relies on.
 */
#include "game/framework/ui/CustomPop.h"

#include "game/framework/Screen.h"
#include "game/framework/loading/ResourceLoader.h"

#include <algorithm>
#include <numeric>

namespace orvane {
namespace {

constexpr int kDimOpacity = 200;
constexpr const char* kRechargePicture = "Image/UINewtower/Icon/btn_recharge_1.png";
constexpr float kPopSeconds = 0.05f;
constexpr float kOvershootScale = 1.15f;
constexpr float kRestScale = 1.1f;

} // namespace

void CustomPop::show(const std::string& text, Callback callback, CustomPopType type) {
    create(text, std::move(callback), type);
}

void CustomPop::showUtf8(const std::string& text, Callback callback, CustomPopType type) {
    show(text, std::move(callback), type);
}

void CustomPop::confirm(const std::string& text, std::function<void()> onOk) {
    // Cancel closes the box without calling anything.
    auto onAnswer = [onOk = std::move(onOk)](Ref*, CustomRetType pressed) {
        if (pressed == CustomRetType::Ok) onOk();
    };
    show(text, std::move(onAnswer), CustomPopType::OkCancel);
}

bool CustomPop::isShowing(const std::string& text) {
    if (!runningScene()) return false;
    return std::ranges::any_of(runningScene()->getChildren(), [&](const auto& child) {
        const auto* box = dynamic_cast<const CustomPop*>(&*child);
        return box && box->isVisible() && box->text_ == text;
    });
}

CustomPop* CustomPop::create(const std::string& text, Callback callback, CustomPopType type) {
    return make<CustomPop>(text, std::move(callback), type);
}

CustomPop::CustomPop(std::string text, Callback callback, CustomPopType type)
    : text_(std::move(text)), callback_(std::move(callback)), type_(type) {}

bool CustomPop::init() {
    setName("CustomPop");
    setOpacity(kDimOpacity);
    return initUI();
}

bool CustomPop::initUI() {
    addLayout(this, "UI_Tips/UI_Tips");
    balanceLines(styleText(this, "Lab_Text", {.font = font::Body}, text_.c_str()));

    auto* ok = find<Button>("Btn_OK");
    auto* cancel = find<Button>("Btn_Cancel");
    // Fails before the box joins a scene, so a layout lacking either button shows nothing.
    if (!ok || !cancel || !runningScene()) return false;
    answerWith(ok, CustomRetType::Ok);
    answerWith(cancel, CustomRetType::Cancel);
    arrangeButtons(ok, cancel);

    runningScene()->addChild(this, zorder::kPopup);
    return true;
}

// Narrows the text's box as far as it goes without another line, so that the lines come out alike in length and no
// last word stands alone.
void CustomPop::balanceLines(Text* text) {
    if (!text) return;
    constexpr float kPrecision = 2;
    const Size box = text->getContentSize();
    const auto heightAt = [&](float width) {
        text->setTextAreaSize({width, box.height});
        return text->getVirtualRenderer()->getTextSize().height;
    };
    const float height = heightAt(box.width);
    // Bisects the width: `wide` is known to keep the original height, `tooNarrow` is taken not to.
    // From 400 the first try is 200, and eight halvings bring the gap to about 1.6, below the
    // precision.
    float tooNarrow = 0, wide = box.width;
    while (wide - tooNarrow > kPrecision) {
        const float width = std::midpoint(tooNarrow, wide);
        (heightAt(width) > height ? tooNarrow : wide) = width;
    }
    // The last width tried may have been too narrow, so the good one is set again.
    heightAt(wide);
}

void CustomPop::arrangeButtons(Widget* ok, Widget* cancel) {
    if (type_ == CustomPopType::Ok) {
        cancel->setVisible(false);
        // Centres the single button between the two places: with Cancel at 100 and OK at 300 it
        // lands at 200.
        ok->setPositionX(std::midpoint(cancel->getPositionX(), ok->getPositionX()));
    } else if (type_ == CustomPopType::RechargeCancel) {
        // The new button takes OK's position, while OK stays in the layout, hidden.
        ok->setVisible(false);
        Button* recharge = Button::create(kRechargePicture, kRechargePicture);
        recharge->setPosition(ok->getPosition());
        ok->getParent()->addChild(recharge, 0, "Btn_Recharge");
        answerWith(recharge, CustomRetType::Recharge);
    }
}

void CustomPop::answerWith(Widget* button, CustomRetType result) {
    onTap(button, [this, result] { onBtnClicked(result); });
}

void CustomPop::onBtnClicked(CustomRetType result) {
    setVisible(false); // so that no second press can reach it
    if (callback_) callback_(this, result);
    // Removal waits a frame, so the box and the pressed button still exist while the tap is being
    // handled and the callback uses the box.
    removeNextFrame(this);
}

void CustomPop::onEnter() {
    ColorLayer::onEnter();
    // Overshoots to 1.15 and settles at 1.1, not 1, in 0.1 s altogether.
    runAction(act::sequence(act::scaleTo(kPopSeconds, kOvershootScale), act::scaleTo(kPopSeconds, kRestScale)));
}

void CustomPop::onExit() {
    if (ResourceLoader::hasInstance()) ResourceLoader::getInstance()->removeUIResource("UICustomPop");
    ColorLayer::onExit();
}

} // namespace orvane
