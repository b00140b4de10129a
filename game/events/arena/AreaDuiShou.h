#pragma once

#include "game/events/arena/AreaRecords.h"
#include "game/framework/Engine.h"

namespace orvane {

// An opponent's card on the arena screen, which owns it. The whole card is the challenge button.
class AreaDuiShou : public Layer {
public:
    static AreaDuiShou* create() { return make<AreaDuiShou>(); }
    bool init() override;

    void updateInfo(const Area_Eneny_Info& enemy);

private:
    void onBtnClick();

    Area_Eneny_Info enemy_;
};

} // namespace orvane
