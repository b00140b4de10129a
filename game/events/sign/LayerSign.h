#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

class UIToolItem;

// The sign-in screen: the month's calendar of rewards, and the reward for accumulated days. The HUD owns it.
class LayerSign : public TransLayer, public Observer {
public:
    static LayerSign* create() { return make<LayerSign>(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void updateUIFromData();
    void initTitleShow();
    void initPanelList();
    void initAccumShow();
    void afterSignUpdate(int day);
    UIToolItem* createDayCell(int day);

    ScrollView* dayList_ = nullptr;
};

} // namespace orvane
