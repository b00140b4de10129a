/*
 * Shows the gold and time gathered offline in a window, or removes itself when there is no valid
 * gold to report. init() makes that choice from the figures in MainModel, and both outcomes end in
 * judgeGuideFunc(), at once or after a tap.
 */
#include "game/player/scene/LayerOfflineSettlement.h"

#include "game/framework/Screen.h"
#include "game/framework/utils/TimeFormat.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr TextStyle kName{.font = font::Body, .outline = Outline{{51, 139, 229}, 3}};
constexpr TextStyle kTime{.font = font::Body, .color = {202, 29, 87}, .outline = Outline{colors::kWhite, 2}};
constexpr TextStyle kGold{.font = font::Number, .color = colors::kBlack, .outline = Outline{colors::kWhite, 3}};
constexpr TextStyle kPlain{.font = font::Body};

} // namespace

bool LayerOfflineSettlement::init() {
    const tagOfflineSettlement earnings = MainModel::getInstance()->getOfflineSettlement();
    if (earnings.offlineGold.isValid())
        show(earnings);
    else
        judgeGuideFunc();
    // Having nothing to show is not a failure, so the layer is still created and then leaves
    // through its own action.
    return true;
}

void LayerOfflineSettlement::show(const tagOfflineSettlement& earnings) {
    Widget* root = addLayout(this, "Ui_Settlement/Ui_Settlement");
    styleText(root, "Label_PlayerName", kName, MainModel::getInstance()->getNickName());
    styleText(root, "Label_Time", kTime, convertSecToFormatTime(earnings.offlineTime));
    styleText(root, "Label_Gold_0", kGold, earnings.offlineGold.toString());
    styleText(root, "Lab_Tips1", kPlain);
    styleText(root, "Lab_Tips2", kPlain);
    // Converts seconds to hours, so 7200 is shown as 2.
    styleText(root, "Lab_TallTime", kPlain, std::to_string(earnings.offlineVipTime / kSecondsPerHour));
    onTap(root, [this] { judgeGuideFunc(); });
    onTap(root, "Btn_Confirm", [this] { judgeGuideFunc(); });
}

void LayerOfflineSettlement::judgeGuideFunc() {
    // Removal runs as an action because init() can ask for it before the layer has a parent to be
    // removed from.
    runAction(act::removeSelf());
}

} // namespace orvane
