/*
 * Compares the player's current stage with the one in the feature's gate row; a feature without a
 * row is open.
 */
#include "game/framework/utils/FunctionManager.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/ui/Toast.h"
#include "game/player/BarrierModel.h"

namespace orvane {

bool FunctionManager::isFunctionOpen(FUNCTION_TYPE id) const {
    const RowData* gate = DataManager::getInstance()->searchSystemById(static_cast<int>(id));
    if (!gate) return true;

    const int stageToPass = gate->getIntData("value");
    // With a value of 5, stage 5 is still refused and stage 6 opens.
    if (BarrierModel::getInstance()->getCurStageId() > stageToPass) return true;
    toast("通关第" + std::to_string(BarrierModel::getStageDays(stageToPass)) + "关后开放");
    return false;
}

} // namespace orvane
