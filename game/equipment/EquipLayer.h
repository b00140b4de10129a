#pragma once

#include "game/equipment/AbstractToolPack.h"
#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

class OrvaneRoleBase;

// Where one hero at a time is dressed: a strip of all heroes, the chosen one's four slots and values, and the one-key
// buttons. It takes turns with the hero list in the HUD's holder.
class EquipLayer final : public TransLayer, public Observer {
public:
    static EquipLayer* create(ROLE_BASE_TYPE hero) { return make<EquipLayer>(hero); }
    explicit EquipLayer(ROLE_BASE_TYPE hero) : firstHero_(hero) {}

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initUI();
    void initChooseList();
    void setIconSelected(ROLE_BASE_TYPE hero, bool animated);
    void locateToRoleIcon();
    void updateRoleInfo();
    void showValues(const OrvaneRoleBase& hero);
    Widget* slotOf(EQUIP_PART_TYPE part);
    tagTOOL_INFO* wornOn(EQUIP_PART_TYPE part) const;

    void onOrvaneIconClicked(ROLE_BASE_TYPE hero);
    void onEquipClicked(EQUIP_PART_TYPE part);
    void onReplaceCallBack(EQUIP_PART_TYPE part);
    void oneKeyStrgClicked() const;
    void oneKeyChangeClicked() const;

    ROLE_BASE_TYPE firstHero_;
    ROLE_BASE_TYPE selected_ = kNoRole;
    Widget* root_ = nullptr;
    ScrollView* strip_ = nullptr;
    std::map<ROLE_BASE_TYPE, ImageView*> frames_; // behind the strip's portraits
};

} // namespace orvane
