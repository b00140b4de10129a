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
    // One hero's cell of the strip.
    struct _UI_Choose_Icon_Info {
        ImageView* portrait = nullptr;
        ImageView* frame = nullptr; // behind the portrait; it shows the selection
    };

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
    static void onChangeSelectedCallback(const tagTOOL_INFO* chosen, ROLE_BASE_TYPE hero);
    void oneKeyStrgClicked() const;
    void oneKeyChangeClicked() const;

    ROLE_BASE_TYPE firstHero_;
    ROLE_BASE_TYPE selected_ = kNoRole;
    Widget* root_ = nullptr;
    ScrollView* strip_ = nullptr;
    std::map<ROLE_BASE_TYPE, _UI_Choose_Icon_Info> icons_;
};

} // namespace orvane
