#pragma once

#include "game/framework/ui/ILayerList.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The list of power packs, an overlay of the HUD.
class LayerConsPower final : public ILayerList, public Observer {
public:
    static LayerConsPower* create() { return make<LayerConsPower>(); }
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

    IUIListNode* createNodeInstance() override;
    const ParamList* getParamList() override;

private:
    void initUI();
    void updateList();

    bool tableLoaded_ = false;
};

} // namespace orvane
