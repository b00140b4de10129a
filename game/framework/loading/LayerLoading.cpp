/*
 * Builds the loading picture and keeps its tips changing. init first creates the widgets, then
 * copies the tip texts out of the loading table, shows one and starts the timer that replaces it.
 * The progress bar has no logic of its own and moves only when the owner calls setPercent.
 */
#include "game/framework/loading/LayerLoading.h"

#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/utils/TimeFormat.h"

#include <cstdlib>

namespace orvane {
namespace {

constexpr float kTipSeconds = 2;
constexpr float kAnimationRise = 280;
constexpr int kAnimationZ = 2;

constexpr TextStyle kLoadingCaption{font::Body, 22, {120, 75, 27}, Outline{colors::kWhite, 3}};
constexpr TextStyle kTip{font::Body, 22, {248, 241, 223}};

// One cycle lasts 1.6 seconds: a full second to fade out and 0.6 to come back.
Action* blinking() {
    return act::forever(
        act::sequence(act::ease(Ease::SineInOut, act::fadeOut(1)), act::ease(Ease::SineInOut, act::fadeIn(0.6f))));
}

} // namespace

bool LayerLoading::init() {
    initUI();
    for (const auto& [id, row] : *DataManager::getInstance()->getDTLoading()->getTableData())
        tips_.push_back(row.getStringData("text"));
    showTipFunc();
    schedule(
        "LayerLoading::showTipFunc", [this] { showTipFunc(); }, kTipSeconds);
    return Layer::init();
}

void LayerLoading::initUI() {
    addCentered(this, ImageView::create("Image/Bg/img_bg_loading.jpg"));
    // The layout has to be attached before the lines below, which look for its widgets by name.
    addLayout(this, "UI_Loading/UI_Loading")->setPosition(visibleOrigin());
    progressBar_ = find<LoadingBar>("ProgressBar_1");
    setPercent(0);
    tipLabel_ = styleText(this, "Label_Tips", kTip, "");
    if (Text* caption = styleText(this, "Label_Loading", kLoadingCaption)) caption->runAction(blinking());

    Node* animation = loopingEffect("loading");
    animation->setPosition(visibleSize().center() + Vec2{0, kAnimationRise});
    addChild(animation, kAnimationZ);
}

void LayerLoading::setPercent(float percent) {
    // The bar is null when the layout has no widget of that name; the percentage is then dropped.
    if (progressBar_) progressBar_->setPercent(percent);
}

void LayerLoading::showTipFunc() {
    // With no tips the modulo below would divide by zero.
    if (tips_.empty() || !tipLabel_) return;
    // The generator is seeded anew from the clock at each call, so the tip depends on the time
    // alone and may repeat the previous one.
    srand48(deviceTime());
    tipLabel_->setString("Tips: " + tips_[lrand48() % tips_.size()]);
}

} // namespace orvane
