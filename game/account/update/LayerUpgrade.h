#pragma once

#include "engine/scene/Layer.h"
#include "game/account/update/UpgradeManagerDelegateProtocol.h"

#include <cstdint>

namespace orvane {

class LayerLogin;

// The hot update's screen: the prompts before and after a download, and its progress. A child of the login layer;
// UpgradeController tells it of every stage for as long as it lives.
class LayerUpgrade : public engine::Layer {
public:
    static LayerUpgrade* create(LayerLogin* owner) { return engine::make<LayerUpgrade>(owner); }
    explicit LayerUpgrade(LayerLogin* owner);
    ~LayerUpgrade() override;
    bool init() override;

    void checkUpgrade();

    void onForceUpgrade(long size);
    void onDownloadUnfinished();
    void onFullUpgrade();
    void onError(ErrorCode code);
    void onProgress(float percent);
    // Hides the screen, which leaves on the next frame.
    void onUpgradeDone();
    void onSuccess() { onUpgradeDone(); }

    // "500KB", "1.5M".
    static std::string b2km(long bytes);

private:
    // What the screen shows; one at a time.
    enum class Stage { Checking, Offer, Unfinished, CheckFailed, DownloadFailed, Downloading, Nothing };

    void initUI();
    void show(Stage stage);
    void download();
    void moveMarker(float percent);
    void showSpeed(float percent);

    LayerLogin* owner_;
    long packageSize_ = 0;
    std::int64_t lastReportMilliseconds_;
    float lastPercent_ = 0;
};

} // namespace orvane
