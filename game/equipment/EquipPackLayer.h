#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

struct tagTOOL_INFO;

// The equipment pack, in pages: the way to strengthen, compose and smelt. It stands in the HUD's holder, and once it
// is left no item is new any more.
class EquipPackLayer final : public TransLayer, public Observer {
public:
    static EquipPackLayer* create() { return make<EquipPackLayer>(); }

    bool init() override;
    void onExit() override;
    void updateSelf(const ObserverEvent& event) override;
    // Closes the screen through the HUD, whose holder it stands in.
    static void dispose();

private:
    void initUI();
    void initList();
    void onItemClicked(const tagTOOL_INFO* tool);
    void onDestructClicked();

    Widget* root_ = nullptr;
};

} // namespace orvane
