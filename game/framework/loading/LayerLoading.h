#pragma once

#include "game/framework/Engine.h"

#include <string>
#include <vector>

namespace orvane {

// What the loading scene shows: an animation, a progress bar and a new tip every two seconds.
class LayerLoading : public Layer {
public:
    static LayerLoading* create() { return make<LayerLoading>(); }
    bool init() override;

    void setPercent(float percent);

private:
    void initUI();
    void showTipFunc();

    LoadingBar* progressBar_ = nullptr;
    Text* tipLabel_ = nullptr;
    std::vector<std::string> tips_;
};

} // namespace orvane
