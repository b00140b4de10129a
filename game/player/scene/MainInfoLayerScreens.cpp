// Which of the HUD's buttons opens which screen.
#include "game/account/ads/ADManager.h"
#include "game/account/settings/LayerSetting.h"
#include "game/commerce/cards/CardLayer.h"
#include "game/commerce/charge/LayerConsPower.h"
#include "game/commerce/charge/LayerFirstCharge.h"
#include "game/commerce/shop/ShopMainLayer.h"
#include "game/equipment/EquipPackLayer.h"
#include "game/events/activity/ActivityLayer.h"
#include "game/events/activity/ActivityModel.h"
#include "game/events/arena/AreaLayer.h"
#include "game/events/rank/RankLayer.h"
#include "game/events/sign/LayerSign.h"
#include "game/events/task/TaskLayer.h"
#include "game/framework/Screen.h"
#include "game/player/heroes/RoleLayer.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/social/friend/LayerSocial.h"
#include "game/social/mail/LayerMail.h"

namespace orvane {

// The entries must exist before the callbacks are set, because setItemCallback drops a callback
// whose tag has no entry. Each callback creates its screen anew on every opening and passes it to
// addView, so no screen is kept between visits.
void MainInfoLayer::bindToolbar() {
    using enum FUNCTION_TYPE;
    addToolbarItem("BTN_Role", Heroes);
    addToolbarItem("BTN_Card", Cards);
    addToolbarItem("BTN_Decoration", Equipment);
    addToolbarItem("BTN_Achievements", Tasks);
    addToolbarItem("BTN_Social", Social);
    addToolbarItem("BTN_Store", Shop);

    setItemCallback(Heroes, [this] { addView(RoleLayer::create(kCrystalRole)); });
    setItemCallback(Equipment, [this] { addView(EquipPackLayer::create()); });
    setItemCallback(Cards, [this] { addView(CardLayer::create()); });
    setItemCallback(Shop, [this] { addView(ShopMainLayer::create()); });
    setItemCallback(Social, [this] { addView(LayerSocial::create()); });
    setItemCallback(Tasks, [this] { addView(TaskLayer::create()); });
}

// Needs avatar_, which init has looked up by then. The name given to addOverlay is the handle by
// which hideOthersView later finds the overlay.
void MainInfoLayer::bindSideButtons() {
    onTap(avatar_, [this] { addOverlay(LayerSetting::create(), "LayerSetting"); });
    onTap(root_, "Btn_Power", [this] { addOverlay(LayerConsPower::create(), "LayerConsPower"); });
    onTap(root_, "Btn_First", [this] { addOverlay(LayerFirstCharge::create(), "LayerFirstCharge"); });
    onTap(root_, "Button_Mail", [this] { addOverlay(LayerMail::create(), "LayerMail"); });

    // The gate is asked at the tap and not while binding, so a feature that opens during play
    // works without binding again.
    onTap(root_, "Button_Rank", [this] {
        if (FunctionManager::getInstance()->isFunctionOpen(FUNCTION_TYPE::Ranking))
            addOverlay(RankLayer::create(), "RankLayer");
    });
    onTap(root_, "Button_PVP", [this] { openArena(); });
    // Readiness is asked again here, as the button's visibility only reflects the last successful
    // ad event.
    onTap(root_, "Btn_Video", [] {
        if (ADManager::getInstance()->isReadyPlay()) ADManager::getInstance()->playVideo();
    });
    onTap(root_, "Button_Sign", [this] { openSignIn(); });
    // The model's data is initialised before the layer is created, so the layer is built on the
    // fresh state.
    onTap(root_, "Btn_Activity", [this] {
        ActivityModel::getInstance()->initData();
        addOverlay(ActivityLayer::create(), "ActivityLayer");
    });
}

void MainInfoLayer::openSignIn() {
    addOverlay(LayerSign::create(), "LayerSign");
}

// The gate sits in here and not in the tap handler, so callers from outside the HUD pass it too.
void MainInfoLayer::openArena() {
    if (FunctionManager::getInstance()->isFunctionOpen(FUNCTION_TYPE::Arena))
        addOverlay(AreaLayer::create(), "AreaLayer");
}

} // namespace orvane
