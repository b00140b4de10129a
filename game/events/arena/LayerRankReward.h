#pragma once

#include "game/framework/ui/ILayerList.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// What each band of arena ranks earns a day, under what the player's own rank earns. The arena screen owns it.
class LayerRankReward : public ILayerList, public Observer {
public:
    static LayerRankReward* create() { return make<LayerRankReward>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

    IUIListNode* createNodeInstance() override;
    const ParamList* getParamList() override;

private:
    void showOwnReward(const std::string& tip);
};

} // namespace orvane
