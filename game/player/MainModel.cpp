/*
 * Takes the login payload apart: currencies, name, VIP figures and offline earnings stay in this
 * model, and the other sections go to the models that own them. Later replies come through
 * updateData(), which overwrites the totals they carry and then tells the observers. VIP figures
 * have their own path, updateVipInfo(), used at login and by callers that notify afterwards.
 */
#include "game/player/MainModel.h"

#include "game/commerce/cards/CardModel.h"
#include "game/commerce/charge/ChargeModel.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/gems/GemModel.h"
#include "game/events/activity/ActivityModel.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/net/BigNumberJson.h"
#include "game/framework/utils/UnitBase.h"
#include "game/player/BarrierModel.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/items/BackpackModel.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr int kDefaultSkinResId = 10001;

void readPaidPowers(JsonView payload) {
    // A missing key leaves ChargeModel's value alone instead of writing a zero into it.
    if (payload.has("autoClick")) ChargeModel::getInstance()->setAutoTime(payload["autoClick"].asInt());
    if (payload.has("goldAdd")) ChargeModel::getInstance()->setGoldDrop(payload["goldAdd"].asFloat());
}

} // namespace

void MainModel::initData(JsonView payload) {
    if (payload.isNull()) return;
    // Every big number below needs its units.
    UnitBase::getInstance()->initData(*DataManager::getInstance()->getDTUnit());
    readRecord(payload);
    // Before the heroes: the crystal's automatic taps count the paid ones when they are built.
    readPaidPowers(payload);

    GuideManager::getInstance()->initGuideProcess(payload["guideMap"]);
    CardModel::getInstance()->initData(payload);
    GemModel::getInstance()->initData(payload["gems"]);
    EquipModel::getInstance()->initData(payload["equips"]);
    RoleModel::getInstance()->initData(payload["pedestal"]);
    BarrierModel::getInstance()->initData(payload);
    ActivityModel::getInstance()->initData();
    FriendModel::getInstance()->initData();

    offline_ = {.offlineTime = payload["offlinetime"].asInt(),
                .offlineGold = readBigNumber(payload["offlinegold"]),
                .offlineVipTime = payload["offlineviptime"].asInt()};
}

void MainModel::readRecord(JsonView payload) {
    // Assigns the whole struct, so members not named here, such as the worn skin and the VIP
    // figures, fall back to their defaults.
    info_ = {.diamond = payload["diamond"]["value"].asInt64(),
             .charm = payload["charm"]["value"].asInt64(),
             .coin = readBigNumber(payload["gold"]),
             .shiningStone = payload["starstone"][0]["amount"].asInt64(),
             .pvpScore = payload["pvpscorc"].asInt64(),
             .name = payload["name"].asString()};
    // Has to come after the assignment above, which would wipe the VIP figures; a key missing at
    // login then leaves 0.
    updateVipInfo(payload);
}

void MainModel::updateData(JsonView changeInfo, bool withPack) {
    if (changeInfo.isNull()) return;
    // The old total serves as the fallback, so a reply without diamonds changes nothing. With 500
    // held, a reply of 450 sets 450; it is not added.
    info_.diamond = changeInfo["diamond"]["value"].asInt64(info_.diamond);
    info_.charm = changeInfo["charm"]["value"].asInt64(info_.charm);
    // readBigNumber() gets no fallback, so presence is checked first.
    if (changeInfo["gold"].isObject()) info_.coin = readBigNumber(changeInfo["gold"]);
    info_.pvpScore = changeInfo["pvpscorc"].asInt64(info_.pvpScore);
    // Before notify(), so that observers reacting to it find the new items too.
    if (withPack) BackpackModel::getInstance()->updateBackpack(changeInfo["pack"]);
    notify();
}

void MainModel::updateVipInfo(JsonView data) {
    info_.vipLv = data["viplevel"].asInt(info_.vipLv);
    info_.nowLevelExp = data["nowlevelexp"].asInt(info_.nowLevelExp);
    info_.nextLevelExp = data["nextlevelexp"].asInt(info_.nextLevelExp);
    info_.vipExp = data["vipexp"].asInt(info_.vipExp);
    info_.nextLevelMoney = data["nextlevelmoney"].asInt(info_.nextLevelMoney);
}

int MainModel::getPlayerOrvaneResId() const {
    const RoleAppend* skin = RoleModel::getInstance()->getPlayerRoleAppend();
    return skin ? skin->getResId() : kDefaultSkinResId;
}

} // namespace orvane
