#include "host/AdPlayer.h"

#include "game/account/EntryPoints.h"
#include "game/framework/Screen.h"

namespace orvane::host {
namespace {

enum Result { kFailed = 0, kSucceeded = 1 };

constexpr int kShots = 4;
constexpr float kShotSeconds = 1.25f;
constexpr float kVideoSeconds = kShots * kShotSeconds;
constexpr float kCutSeconds = 0.3f;
constexpr Vec2 kSlide{160, 0};
constexpr float kTurnDegrees = 40;

void reportPlay(Result result, const char* message) {
    Java_com_kavlo_orvane_VQADCallback_onADPlayResult(nullptr, nullptr, result, message);
}

// Removing the video stops its actions and touches, so it ends only once.
void finish(Node* video, Result result, const char* message) {
    video->removeFromParent();
    reportPlay(result, message);
}

void scheduleShot(Node* shot, int number) {
    shot->setOpacity(0);
    shot->setPosition(shot->getPosition() + kSlide);
    auto* enter = act::spawn(act::fadeIn(kCutSeconds), act::ease(Ease::BackOut, act::moveBy(kCutSeconds, -kSlide)));
    auto* leave = act::spawn(act::fadeOut(kCutSeconds), act::moveBy(kCutSeconds, -kSlide));
    shot->runAction(act::sequence(act::delay(number * kShotSeconds), act::show(), enter,
                                  act::delay(kShotSeconds - 1.5f * kCutSeconds), leave));
}

Action* countDown(Node* video) {
    auto* bar = video->find<LoadingBar>("Bar_Video");
    auto* label = video->find<Text>("Label_VideoTime");
    const auto show = [bar, label](float progress) {
        const int secondsLeft = std::max(1, static_cast<int>(std::ceil(kVideoSeconds * (1 - progress))));
        bar->setPercent(progress * LoadingBar::kFull);
        label->setString(std::to_string(secondsLeft) + " 秒后获得奖励，跳过则没有奖励");
    };
    show(0);
    return act::tween(kVideoSeconds, show);
}

Node* createVideo() {
    Widget* video = loadLayout("Host/Video");
    for (int number = 0; number < kShots; ++number)
        scheduleShot(video->find("Panel_Shot" + std::to_string(number)), number);
    video->find("Image_VideoRays")->runAction(act::rotateBy(kVideoSeconds, kTurnDegrees));

    onTap(video->find<Button>("BTN_VideoSkip"), [video] { finish(video, kFailed, "skipped"); });
    video->runAction(act::sequence(countDown(video), act::call([video] { finish(video, kSucceeded, "completed"); })));
    return video;
}

} // namespace

// The trailer comes with the game, so there is nothing to fetch.
void AdPlayer::preload() {
    Java_com_kavlo_orvane_VQADCallback_onADPreloadResult(nullptr, nullptr, kSucceeded, "ready");
}

void AdPlayer::play() {
    if (video_.isShowing()) return reportPlay(kFailed, "already playing");
    video_.show(createVideo());
}

} // namespace orvane::host
