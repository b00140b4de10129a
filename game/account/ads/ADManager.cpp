/*
 * Runs the cycle of a rewarded video. The server's config starts it, then the state goes from
 * cooling down to preloading to ready, and a finished video asks for the reward and begins the
 * next cool-down. Host results arrive through the two exported functions at the bottom and are
 * posted to the scheduler before they touch the manager. The cool-down counts in memory once a
 * second and is also written to local data, from which beginPreload() resumes it.
 */
#include "game/account/ads/ADManager.h"

#include "engine/core/Log.h"
#include "game/account/EntryPoints.h"
#include "game/framework/Engine.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/utils/HostActivity.h"
#include "game/framework/utils/LocalTimer.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr const char* kCoolDownKey = "ad-cd-key";
constexpr float kTickSeconds = 1;
constexpr int kRecordEverySeconds = 30;
constexpr int kRewardZ = 99;
constexpr int kHostSuccess = 1;

std::int64_t serverTime() {
    return LocalTimer::getInstance()->getCurServerTime();
}

// The posted task keeps only the pointer, so the name must outlive it, as the string literals
// passed here do.
void askHost(const char* method) {
    scheduler().post([method] { HostActivity::callStatic(method); });
}

// Brings a result from the host's thread to the main one.
int reportToManager(const char* entryPoint, void (ADManager::*handler)(bool, const std::string&), int result,
                    const char* message) {
    // Copied now, since the task may run after the host's call has returned; a null message
    // becomes an empty text.
    const std::string text = message ? message : "";
    logInfo("ADManager.cpp", StringFormat::format("%s: %d - %s", entryPoint, result, text.c_str()));
    scheduler().post([=] { (ADManager::getInstance()->*handler)(result == kHostSuccess, text); });
    return 0;
}

} // namespace

ADManager::~ADManager() {
    // The scheduled callbacks hold a bare pointer to this object.
    scheduler().unscheduleAll(this);
}

void ADManager::handleADConfig() {
    send(msg::AdInfo);
}

void ADManager::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::AdInfo: return onConfig(Reply(json));
    case msg::AdReward: return onReward(Reply(json));
    }
}

void ADManager::onConfig(const Reply& reply) {
    // Only the first entry of the list is used. A refused or empty reply changes nothing, so a
    // manager not yet configured stays so.
    const JsonView list = reply.data()["list"];
    const auto keys = list.keys();
    if (!reply["result"].asBool() || keys.empty()) return;

    const JsonView ad = list[keys.front()];
    setADId(ad["id"].asInt());
    setADRewardsCount(ad["reward"].asInt());
    // Has to be set before beginPreload() runs, as readLocalCD() measures against it.
    setADCD(ad["cd"].asInt());
    scheduler().scheduleOnce(this, "ADManager::begin-preload", [this] { beginPreload(); });
}

void ADManager::beginPreload() {
    if (const int left = readLocalCD(); left > 0) return recoverCD(left);
    allowPreload();
}

void ADManager::allowPreload() {
    state_ = AD_STATE::MayPreload;
    preloadVideo();
}

void ADManager::preloadVideo() {
    if (state_ != AD_STATE::MayPreload) return;
    state_ = AD_STATE::Preloading;
    askHost("preloadVideo");
}

void ADManager::onPreloadVideoResult(bool ok, const std::string& text) {
    if (state_ == AD_STATE::NotConfigured) return;
    if (!ok) return allowPreload();

    state_ = AD_STATE::Ready;
    scheduler().unschedule(this, kCoolDownKey);
    // Lives on the stack, so observers must copy what they want to keep.
    const AdResult result{true, text};
    notify(AD_EVENT::PreloadEnded, &result);
}

void ADManager::playVideo() {
    // Written before the video starts, so leaving the game halfway does not skip the cool-down.
    recordLocalCD(coolDown_);
    askHost("playVideo");
}

void ADManager::onPlayVideoResult(bool ok, const std::string& text) {
    // The video of a player who has logged out: asking for its reward would reconnect as that player.
    if (state_ == AD_STATE::NotConfigured) return;

    const AdResult result{ok, text};
    notify(AD_EVENT::PlayEnded, &result);
    // Observers have heard of a failure too, but only a video that ended well earns the reward and
    // starts the countdown.
    if (!ok) return;
    handlePlayVideoRewards();
    // Replaces the record made at the start, so the wait counts from the end of the video.
    recordLocalCD(coolDown_);
    recoverCD(coolDown_);
}

void ADManager::handlePlayVideoRewards() {
    send(msg::AdReward, {{"id", adId_}});
}

void ADManager::onReward(const Reply& reply) {
    if (!reply) return;
    // A refusal shows the server's own words, while a reply that fails as a whole is dropped
    // silently.
    if (!reply["result"].asBool()) return CustomPop::showUtf8(reply.message());
    const int diamonds = reply.data()["reward"].asInt();
    if (diamonds < 1) return;

    // Added to the balance held here and announced to its observers, ahead of the reward screen.
    MainModel::getInstance()->getMainInfo()->diamond += diamonds;
    MainModel::getInstance()->notify();
    const tagElementInfo reward{.items = {{item::kDiamond, std::to_string(diamonds)}}};
    runningScene()->addChild(LayerGetElement::create(reward, false), kRewardZ);
}

void ADManager::recoverCD(int seconds) {
    coolDownLeft_ = seconds;
    state_ = AD_STATE::CoolingDown;
    // Drops a countdown already running, so that two never count the same seconds.
    scheduler().unschedule(this, kCoolDownKey);
    scheduler().schedule(
        this, kCoolDownKey, [this] { updateCD(); }, kTickSeconds);
}

void ADManager::updateCD() {
    if (coolDownLeft_ > 0) {
        // From 60 seconds this writes at 30 and at 0; the tick after that ends the countdown and
        // allows the preload.
        if (--coolDownLeft_ % kRecordEverySeconds == 0) recordLocalCD(coolDownLeft_);
        return;
    }
    scheduler().unschedule(this, kCoolDownKey);
    recordLocalCD(0);
    allowPreload();
}

// Stores the seconds left together with the server time at which they were true; readLocalCD()
// needs the pair.
void ADManager::recordLocalCD(int seconds) const {
    CLocalData::getInstance()->setStringForKeyValue(localkey::adCoolDownStamp(), std::to_string(serverTime()));
    CLocalData::getInstance()->setStringForKeyValue(localkey::adCoolDownLeft(), std::to_string(seconds));
}

int ADManager::readLocalCD() const {
    const CLocalData* store = CLocalData::getInstance();
    // With a cool-down of 300, a record of 120 left that is 50 seconds old gives 70. Subtracting
    // the record's age is what lets updateCD() write so rarely. A stamp later than the present
    // time counts as no time passed.
    const auto elapsed =
        std::max<std::int64_t>(serverTime() - store->getLongForKeyValue(localkey::adCoolDownStamp()), 0);
    if (elapsed >= coolDown_) return 0;
    return static_cast<int>(std::max<std::int64_t>(store->getLongForKeyValue(localkey::adCoolDownLeft()) - elapsed, 0));
}

} // namespace orvane

int Java_com_kavlo_orvane_VQADCallback_onADPreloadResult(void*, void*, int result, const char* message) {
    return orvane::reportToManager("onADPreloadResult", &orvane::ADManager::onPreloadVideoResult, result, message);
}

int Java_com_kavlo_orvane_VQADCallback_onADPlayResult(void*, void*, int result, const char* message) {
    return orvane::reportToManager("onADPlayResult", &orvane::ADManager::onPlayVideoResult, result, message);
}
