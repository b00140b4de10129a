#include "game/account/update/LayerUpgrade.h"

#include "engine/core/Clock.h"
#include "game/account/login/LayerLogin.h"
#include "game/account/update/UpgradeController.h"
#include "game/framework/Screen.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {
namespace {

constexpr TextStyle kPrompt{.color = colors::kWhite, .outline = Outline{{129, 0, 0}, 2}};
constexpr TextStyle kSize{.color = {142, 239, 63}, .outline = Outline{{0, 47, 45}, 2}};
constexpr Color kFailureInk{232, 222, 181};
constexpr float kMarkerInset = 50;

constexpr double kMillisecondsPerSecond = 1000;
constexpr long kKilobyte = 1024;
constexpr long kMegabyte = kKilobyte * kKilobyte;
constexpr long kMostKilobytesShown = 1000;

} // namespace

LayerUpgrade::LayerUpgrade(LayerLogin* owner) : owner_(owner), lastReportMilliseconds_(Clock::nowMilliseconds()) {
    UpgradeController::getInstance()->attachScreen(this);
}

LayerUpgrade::~LayerUpgrade() {
    if (UpgradeController::hasInstance()) UpgradeController::getInstance()->detachScreen(this);
}

bool LayerUpgrade::init() {
    initUI();
    show(Stage::Checking);
    return true;
}

void LayerUpgrade::initUI() {
    addLayout(this, "UIUpgrade/UIUpgrade");
    for (const char* line : {"Lab_Content", "Lab_Content_0", "Lab_Content_1"})
        styleText(this, line, kPrompt);
    colorText(find<Text>("Lab_Content_1"), kFailureInk);
    styleText(this, "Lab_Size", kSize);

    for (const char* button : {"Btn_Npc_OK", "Btn_Npc_Retry", "Btn_Npc_Continue"})
        onTap(this, button, [this] { download(); });
    for (const char* button : {"Btn_Npc_Cancel", "Btn_Npc_Exit", "Btn_Npc_No", "Btn_Npc_Exit_2"})
        onTap(this, button, [] { Director::getInstance()->end(); });
    onTap(this, "Btn_Npc_Wait", [this] {
        show(Stage::Checking);
        scheduleOnce("LayerUpgrade::onBtnClicked", [this] { checkUpgrade(); });
    });
}

void LayerUpgrade::show(Stage stage) {
    setShown(this, "Lab_Checking", stage == Stage::Checking);
    setShown(this, "Pnl_Npc", stage == Stage::Offer);
    setShown(this, "Pnl_Npc_2", stage == Stage::Unfinished);
    setShown(this, "Pnl_Npc_1", stage == Stage::CheckFailed);
    setShown(this, "Pnl_Disconnected", stage == Stage::DownloadFailed);
    setShown(this, "Pnl_Progress", stage == Stage::Downloading);
}

void LayerUpgrade::checkUpgrade() {
    show(Stage::Checking);
    UpgradeController::getInstance()->checkUpgrade();
}

void LayerUpgrade::download() {
    // After a bad checksum the download starts from nothing.
    find<LoadingBar>("ProgressBar_23")->setPercent(0);
    UpgradeController::getInstance()->upgrade();
}

void LayerUpgrade::onForceUpgrade(long size) {
    packageSize_ = std::max(size, 0L);
    setText(this, "Lab_Size", b2km(packageSize_));
    show(Stage::Offer);
}

void LayerUpgrade::onDownloadUnfinished() {
    show(Stage::Unfinished);
}

void LayerUpgrade::onFullUpgrade() {
    show(Stage::Nothing);
}

void LayerUpgrade::onError(ErrorCode code) {
    setText(this, "Lab_State", "");
    setShown(this, "Lab_Speed", false);
    switch (code) {
    case ErrorCode::VersionCheckFailed: return show(Stage::CheckFailed);
    case ErrorCode::NothingNew: return onUpgradeDone();
    case ErrorCode::ResourcesUpdated: return onSuccess();
    case ErrorCode::CannotCreateFile:
    case ErrorCode::DownloadFailed:
    case ErrorCode::ChecksumMismatch:
    case ErrorCode::ExtractionFailed: return show(Stage::DownloadFailed);
    case ErrorCode::Verifying:
    case ErrorCode::Extracting:
    case ErrorCode::PatchReady:
    case ErrorCode::PackageReady: return;
    }
}

void LayerUpgrade::onUpgradeDone() {
    setVisible(false);
    removeNextFrame(this);
    owner_->onUpgradeDone();
}

void LayerUpgrade::onProgress(float percent) {
    show(Stage::Downloading);
    auto* bar = find<LoadingBar>("ProgressBar_23");
    bar->setPercent(std::max(bar->getPercent(), percent));
    setText(this, "Lab_Percent", std::to_string(static_cast<int>(percent)));
    moveMarker(percent);
    showSpeed(percent);
}

void LayerUpgrade::moveMarker(float percent) {
    const Rect track = find("Img_Progress_Bg")->getBoundingBox();
    const float travel = track.size.width - 2 * kMarkerInset;
    find("Img_Pop_Progress_Bg")->setPositionX(track.minX() + kMarkerInset + travel * percent / LoadingBar::kFull);
}

void LayerUpgrade::showSpeed(float percent) {
    setShown(this, "Lab_Speed", true);
    const auto now = Clock::nowMilliseconds();
    const auto elapsed = std::max<std::int64_t>(now - std::exchange(lastReportMilliseconds_, now), 1);
    if (percent <= 0) return;

    const double gained = std::max(percent - std::exchange(lastPercent_, percent), 0.f);
    const double bytes = packageSize_ * gained / LoadingBar::kFull;
    setText(this, "Lab_Speed", b2km(static_cast<long>(bytes * kMillisecondsPerSecond / elapsed)) + "/s");
}

std::string LayerUpgrade::b2km(long bytes) {
    if (bytes < kMostKilobytesShown * kKilobyte) return std::to_string(bytes / kKilobyte) + "KB";
    const long tenths = bytes * 10 / kMegabyte;
    return StringFormat::format("%gM", tenths / 10.0);
}

} // namespace orvane
