#pragma once

#include "game/framework/Controller.h"
#include "game/framework/utils/Observable.h"

#include <string>

namespace orvane {

enum class AD_STATE { NotConfigured, CoolingDown, MayPreload, Preloading, Ready };

// Each comes with an AdResult.
enum class AD_EVENT { PreloadEnded = 110201, PlayEnded = 110202 };

struct AdResult {
    bool succeeded = false;
    std::string message; // the host's
};

// Rewarded videos: the server names the reward and the cool-down, the host preloads and plays, and this keeps the
// state between them and a cool-down that survives restarts. Belongs to the player and ends at logout.
class ADManager final : public Controller<ADManager, Lifetime::Player>, public Observable {
public:
    static void destoryInstance() { destroyInstance(); }

    ~ADManager();

    void handleADConfig();
    void onRecvMessage(int id, const char* json) override;

    AD_STATE getState() const { return state_; }
    bool isReadyPlay() const { return state_ == AD_STATE::Ready; }
    // Does nothing unless the state is MayPreload.
    void preloadVideo();
    // Ask isReadyPlay() first.
    void playVideo();

    void onPreloadVideoResult(bool ok, const std::string& text);
    void onPlayVideoResult(bool ok, const std::string& text);

    int getADId() const { return adId_; }
    void setADId(int id) { adId_ = id; }
    // The diamonds promised for one video; 0 until the server has said.
    int getADRewardsCount() const { return rewardsCount_; }
    void setADRewardsCount(int diamonds) { rewardsCount_ = diamonds; }
    int getADCD() const { return coolDown_; }
    void setADCD(int seconds) { coolDown_ = seconds; }

private:
    void onConfig(const Reply& reply);
    void onReward(const Reply& reply);
    void beginPreload();
    void allowPreload();
    void handlePlayVideoRewards();

    void recoverCD(int seconds);
    void updateCD();
    void recordLocalCD(int seconds) const;
    int readLocalCD() const;

    int adId_ = 0;
    int rewardsCount_ = 0;
    int coolDown_ = 0; // seconds
    int coolDownLeft_ = 0;
    AD_STATE state_ = AD_STATE::NotConfigured;
};

} // namespace orvane
