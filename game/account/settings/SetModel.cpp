/*
 * Checks the data of a rename or gift code reply, stores the outcome in the player's models, shows
 * a toast and then notifies observers. Null data is ignored without a toast.
 */
#include "game/account/settings/SetModel.h"

#include "game/framework/ui/LayerGetElement.h"
#include "game/framework/ui/Toast.h"
#include "game/player/MainModel.h"
#include "game/player/items/BackpackModel.h"

namespace orvane {

void SetModel::parseChangeData(JsonView data) {
    if (data.isNull()) return;
    const auto name = data["new_nickname"].asString();
    if (name.empty()) return toast("改名异常");
    if (name == MainModel::getInstance()->getNickName()) return toast("改名失败");

    toast("改名成功");
    // Stored before the notice, because the settings panel reads the name back from MainModel.
    MainModel::getInstance()->setNickName(name);
    notify(SETTING_OBS_TYPE::Renamed);
}

void SetModel::parseExchangeData(JsonView data) {
    if (data.isNull()) return;
    tagElementInfo gift;
    for (JsonView entry : data["cdkItem"])
        gift.items.emplace(entry["item_temp"].asInt(), std::to_string(entry["item_amount"].asInt()));
    // Without any item the backpack stays as it is and no event goes out.
    if (gift.items.empty()) return toast("兑换物品异常");

    toast("兑换成功");
    BackpackModel::getInstance()->updateBackpack(data["changeInfo"]);
    notify(SETTING_OBS_TYPE::GiftReceived, &gift);
}

} // namespace orvane
