#pragma once

#include "game/commerce/charge/LayerTitle.h"

namespace orvane {

// The VIP screen: one level's privileges and pack at a time. It takes the recharge screen's place.
class LayerVip final : public LayerTitle, public Observer {
public:
    static LayerVip* create(CHARGE_LAYER_OPEN_TYPE openType) { return make<LayerVip>(openType); }
    explicit LayerVip(CHARGE_LAYER_OPEN_TYPE openType) : LayerTitle(openType) {}
    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    enum class LAYER_VIP_BTN_TAG { Buy, PreviousLevel, NextLevel };

    void initUI();
    void btnBelowClick(LAYER_VIP_BTN_TAG tag);
    void btnJumClick() override;
    void showPreviousLevel();
    void showNextLevel();
    void updateVipShowInfo();
    void showPrivileges(const std::string& markup);
    void buy();
    void onBoughtFinish(int level);
    void changeBought(bool bought);

    int shownLevel_ = 0;
    ScrollView* privileges_ = nullptr;
};

} // namespace orvane
