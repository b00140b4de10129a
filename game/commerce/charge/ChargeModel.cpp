/*
 * Keeps the recharge products, power packs, VIP packs and first-charge state, and turns server
 * replies into these records. The parse methods store their data first and then notify, so
 * observers can read the model straight away. Recharge and power lists are replaced by each reply
 * that carries a list, while VIP packs are loaded once and then updated purchase by purchase.
 * payFunc() gathers product, role and server details for the SDK, and parasePayDoneData() works
 * out the rewards to show once the payment is confirmed.
 */
#include "game/commerce/charge/ChargeModel.h"

#include "game/account/login/LoginModel.h"
#include "game/account/sdk/SDKComponent.h"
#include "game/account/sdk/U8Records.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/utils/StringFormat.h"
#include "game/player/MainModel.h"
#include "game/player/heroes/CrystalRoleBase.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {

namespace {

bool isBought(JsonView good) {
    return good["status"].asInt() == 1;
}

tagCharge_Node_Param* readProduct(JsonView good) {
    auto* product = engine::make<tagCharge_Node_Param>();
    product->id = good["id"].asInt();
    const RowData* row = DataManager::getInstance()->searchRechargeById(product->id);
    // The picture id comes from the local recharge table. A product that the table lacks uses its
    // own id instead.
    product->resId = row ? row->getIntData("resId") : product->id;
    product->mark = good["mark"].asEnum<ChargeMark>();
    product->money = good["money"].asInt();
    product->name = good["name"].asString();
    product->payDiamond = good["payDiamond"].asInt();
    product->bought = isBought(good);
    product->dayLeft = good["dayleft"].asInt();
    // Only products with a daily payout carry this field. For the others, dayDiamond and des keep
    // their defaults.
    if (!good["daydiamond"].isNull()) {
        product->dayDiamond = good["daydiamond"].asInt();
        product->des = good["des"].asString();
    }
    // Monthly cards and once-only products take their bonus from "giftDiamond", all other marks
    // from "firstDiamond". The mark's text is read only when there is a bonus to describe.
    const bool bonusEveryTime = product->mark == ChargeMark::MonthlyCard || product->mark == ChargeMark::OnceOnly;
    product->bonusDiamond = good[bonusEveryTime ? "giftDiamond" : "firstDiamond"].asInt();
    if (product->bonusDiamond != 0) product->markDes = good["markDes"].asString();
    return product;
}

tagPower_Node_Param* readPowerPack(JsonView good) {
    auto* pack = engine::make<tagPower_Node_Param>();
    pack->id = good["id"].asInt();
    pack->orvaneName = good["orvane_Name"].asString();
    pack->tips = good["tips"].asString();
    pack->value = good["value"].asString();
    pack->damage = good["damage"].asFloat();
    pack->autoTime = good["autoTime"].asInt();
    pack->goldAdd = good["goldAdd"].asFloat();
    pack->price = good["price"].asInt();
    pack->bought = isBought(good);
    // The text holds a template id and an amount, so "1001;5" becomes rewards[1001] = 5. Parts
    // after the second are ignored, and a text with fewer than two leaves the rewards empty.
    if (const auto reward = StringFormat::textList(good["reward"].asString(), ';'); reward.size() >= 2)
        pack->rewards[StringFormat::toInt(reward[0])] = StringFormat::toInt(reward[1]);
    return pack;
}

tagVip_Node_Param readVipPack(JsonView good) {
    return {.productId = good["productId"].asInt(),
            .vipLevel = good["vipLevel"].asInt(),
            .cost = good["cost"].asInt(),
            .price = good["price"].asInt(),
            .gifts = StringFormat::intMap(good["giftVip"].asString()),
            .info = good["info"].asString(),
            .bought = isBought(good)};
}

// The cast is unchecked, so each list must hold one kind of record: chargeList_ is filled from
// readProduct() and powerList_ from readPowerPack(). Returns null when no entry has the id.
template <class Good>
Good* findGood(const ParamList& goods, int id) {
    for (INodeParam* good : goods)
        if (good->id == id) return static_cast<Good*>(good);
    return nullptr;
}

} // namespace

void ChargeModel::paraseGetListData(JsonView data) {
    switch (data["type"].asEnum<CHARGE_GOODS_TYPE>()) {
    case CHARGE_GOODS_TYPE::Recharge: return initChargeData(data);
    case CHARGE_GOODS_TYPE::Power: return initCPowerData(data);
    }
}

void ChargeModel::initChargeData(JsonView data) {
    // A reply without a list keeps the old products and notifies nobody. A list that is present
    // but empty does clear them.
    if (data["shopList"].isNull()) return;
    chargeLoaded_ = true;
    chargeList_.clear();
    for (JsonView good : data["shopList"])
        if (!good.isNull()) chargeList_.emplace_back(readProduct(good));
    notify(CHARGE_OBS_TYPE::ListChanged);
}

void ChargeModel::initCPowerData(JsonView data) {
    if (data["shopList"].isNull()) return;
    powerLoaded_ = true;
    powerList_.clear();
    for (JsonView good : data["shopList"])
        powerList_.emplace_back(readPowerPack(good));
    notify(CHARGE_OBS_TYPE::ListChanged);
}

void ChargeModel::paraseVipInitData(JsonView data) {
    // Only the first reply is used; later ones return without a notification, so a screen opened
    // again must read the packs already here. Their bought flags are kept current by
    // paraseBuyVipPackData().
    if (std::exchange(vipLoaded_, true)) return;
    for (JsonView good : data["shopList"])
        vipPacks_.emplace(good["vipLevel"].asInt(), readVipPack(good));
    notify(CHARGE_OBS_TYPE::VipInfo);
}

// The packs are keyed by VIP level but the reply names a product, hence the search. Observers get
// a pointer to the level of the pack that changed, or no argument when no pack matches.
void ChargeModel::paraseBuyVipPackData(JsonView data) {
    for (auto& [level, pack] : vipPacks_) {
        if (pack.productId != data["productId"].asInt()) continue;
        pack.bought = isBought(data);
        return notify(CHARGE_OBS_TYPE::VipPackBought, &pack.vipLevel);
    }
    notify(CHARGE_OBS_TYPE::VipPackBought);
}

void ChargeModel::paraseFCInitData(JsonView data) {
    if (data.isNull()) return;
    firstChargeState_ = data["status"].asEnum<FirstChargeState>();
    fcRewards_.clear();
    // Each inner list gives one reward from its first two numbers, and shorter lists are skipped.
    // Clearing beforehand keeps a repeated reply from doubling the rewards.
    for (const std::vector<int>& reward : StringFormat::intLists(data["firstreward"].asString()))
        if (reward.size() >= 2) fcRewards_.emplace_back(reward[0], reward[1]);
    notify(CHARGE_OBS_TYPE::FirstChargeInfo);
}

void ChargeModel::paraseFCReceiveData(JsonView data) {
    if (data.isNull()) return;
    firstChargeState_ = data["status"].asEnum<FirstChargeState>();
    notify(CHARGE_OBS_TYPE::FirstChargeTaken);
}

// Name and price come from the local recharge table, not from the list the server sent, so this
// works even if chargeList_ was never loaded. Product, role and server are each optional: when one
// is missing, its fields keep the defaults of U8PayParams and the order still goes to the SDK. The
// order number and extension are passed through unchanged.
void ChargeModel::payFunc(int productId, std::string orderNo, std::string extension) {
    const MainModel* player = MainModel::getInstance();

    U8PayParams* order = U8PayParams::create();
    if (const RowData* product = DataManager::getInstance()->searchRechargeById(productId)) {
        order->productName = product->getStringData("name");
        order->price = product->getIntData("money");
    }
    if (const CrystalRoleBase* crystal = RoleModel::getInstance()->getCrystalBaseRole()) {
        order->roleId = std::to_string(static_cast<int>(crystal->getType()));
        order->roleLevel = crystal->getLevel();
    }
    if (const tagServerParam* server = LoginModel::getInstance()->getServerParam()) {
        order->serverId = server->id;
        order->serverName = server->name;
    }
    order->buyNum = 1;
    order->coinNum = static_cast<int>(player->getDiamond());
    order->roleName = player->getNickName();
    order->vip = std::to_string(player->getVipLv());
    order->orderID = std::move(orderNo);
    order->extension = std::move(extension);
    SDKComponent::getInstance()->pay(order);
}

// A payment can change the first-charge state, so that is stored before anything else. The rewards
// are only for display, since the controller has already booked the real changes in MainModel.
void ChargeModel::parasePayDoneData(JsonView data) {
    firstChargeState_ = data["status"].asEnum<FirstChargeState>();

    PayRewards rewards;
    const int goodId = data["goodId"].asInt();
    switch (data["type"].asEnum<CHARGE_GOODS_TYPE>()) {
    case CHARGE_GOODS_TYPE::Recharge:
        // The amount comes from the message, but it is shown only if the product is in the loaded
        // list. Otherwise observers get an empty set of rewards.
        if (getChargeParamById(goodId)) rewards[item::kDiamond] = std::to_string(data["AddDiamond"].asInt());
        break;
    case CHARGE_GOODS_TYPE::Power:
        if (const tagPower_Node_Param* pack = getPowerParamById(goodId))
            for (const auto& [templateId, amount] : pack->rewards)
                rewards[templateId] = std::to_string(amount);
        break;
    }
    // The rewards are a local variable, so an observer that needs them after notify() returns must
    // copy them.
    notify(CHARGE_OBS_TYPE::PayDone, &rewards);
}

tagCharge_Node_Param* ChargeModel::getChargeParamById(int id) {
    return findGood<tagCharge_Node_Param>(chargeList_, id);
}

// This lookup has a side effect: the pack it finds becomes the one that changePowerFunc() marks as
// bought. parasePayDoneData() calls it too, so a confirmed payment also selects its pack. An
// unknown id leaves the earlier choice in place.
tagPower_Node_Param* ChargeModel::getPowerParamById(int id) {
    tagPower_Node_Param* pack = findGood<tagPower_Node_Param>(powerList_, id);
    if (pack) lastPowerParam_ = pack;
    return pack;
}

tagVip_Node_Param* ChargeModel::getVipParamByLv(int level) {
    const auto found = vipPacks_.find(level);
    return found == vipPacks_.end() ? nullptr : &found->second;
}

// Marks the pack last found by getPowerParamById(), so look up the intended pack first. Observers
// are told of a list change even when no pack has been looked up yet.
void ChargeModel::changePowerFunc() {
    if (lastPowerParam_) lastPowerParam_->bought = true;
    notify(CHARGE_OBS_TYPE::ListChanged);
}

} // namespace orvane
