#pragma once

#include "game/equipment/EquipParams.h"
#include "game/framework/ui/ModalLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

enum class EQUIP_INFO_OPEN_TYPE { Pack, HeroSlot };

// One piece of equipment in detail: its attributes now and a level on, the price of that level, and the buttons that
// strengthen it. Owned by the screen that opened it.
class EquipInfoLayer final : public ModalLayer, public Observer {
public:
    static EquipInfoLayer* create(const tagTOOL_INFO* tool, EQUIP_INFO_OPEN_TYPE type,
                                  std::function<void()> onReplace = {}) {
        return make<EquipInfoLayer>(tool, type, std::move(onReplace));
    }
    EquipInfoLayer(const tagTOOL_INFO* tool, EQUIP_INFO_OPEN_TYPE type, std::function<void()> onReplace)
        : itemId_(tool->id), type_(type), onReplace_(std::move(onReplace)) {}

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    enum class EQUIP_INFO_BTN_TAG { Replace, StrengthenOnce, StrengthenTenTimes, BreakThrough };

    void initUI();
    void updateFromData();
    void showCost(const EquipMaterials& cost);
    void updateAttriShow(const tagEquip_Param& param);
    // Null once the item has left the pack.
    const tagTOOL_INFO* tool() const;

    void onBtnClick(EQUIP_INFO_BTN_TAG tag);
    void replace();
    // As far as the materials go. More than one level stops short of a break-through.
    void strengthen(int levels) const;

    int itemId_;
    EQUIP_INFO_OPEN_TYPE type_;
    std::function<void()> onReplace_;
};

} // namespace orvane
