/*
 * Opens the shared input dialog with the gift code layout and passes the confirmed text to
 * SetController without a check of its own.
 */
#include "game/account/settings/LayerExchangeCode.h"

#include "game/account/settings/SetController.h"

namespace orvane {

bool LayerExchangeCode::init() {
    if (!TransLayer::init()) return false;
    initUI("Ui_Settings/Ui_Exchange");
    return true;
}

void LayerExchangeCode::onConfirm(const std::string& code) {
    SetController::getInstance()->sendExchangeCodeMessage(code);
}

} // namespace orvane
