/*
 * Holds the server list, picks a default from it and hands out nickname suggestions.
 * updateZoneList() sorts the list, and the choice of the newest server relies on that order.
 * Suggestions leave a pool from the front, and a mutex guards the pool and its refill state.
 */
#include "game/account/login/LoginModel.h"

#include "game/account/login/LoginController.h"
#include "game/framework/data/CLocalData.h"
#include "game/framework/utils/RandomGen.h"

#include <algorithm>

namespace orvane {

void LoginModel::updateZoneList(const std::vector<tagServerParam>* list) {
    if (!list) return;
    zoneList_ = *list;
    std::ranges::stable_sort(zoneList_, {}, &tagServerParam::index);
    // Zones count from 1, so 0 says that there is none.
    const int highestIndex = zoneList_.empty() ? 0 : zoneList_.back().index;
    updateUI(enOBS_PARAM_TYPE_LOGIN::ZoneList, &highestIndex);
}

void LoginModel::getZoneList(std::vector<tagServerParam>& out) const {
    out.insert(out.end(), zoneList_.begin(), zoneList_.end());
}

const tagServerParam* LoginModel::getDefaultServer() const {
    const auto lastId = CLocalData::getInstance()->getStringForKeyValue(localkey::lastServer());
    const auto last = std::ranges::find(zoneList_, lastId, &tagServerParam::id);
    // Falls back when no id is stored or the list no longer contains it.
    return !lastId.empty() && last != zoneList_.end() ? &*last : getValidServer();
}

const tagServerParam* LoginModel::getValidServer() const {
    // max_element returns the first of equals, so walking from the back lets the highest index
    // win: with Good, Full, Good at 1, 2, 3 it picks 3. The enum must stay ordered from worst to
    // best.
    const auto best = std::ranges::max_element(zoneList_.rbegin(), zoneList_.rend(), {}, &tagServerParam::status);
    return best == zoneList_.rend() ? nullptr : &*best;
}

void LoginModel::updateNickName(std::vector<std::string> names) {
    const std::lock_guard lock(nickNameMutex_);
    nickNamePool_.insert(nickNamePool_.end(), names.begin(), names.end());
    nickNameRefillSize_ = nickNamePool_.size();
    // Moved only now, because the insertion above still copies from names.
    nickNameBatch_ = std::move(names);
    nickNameRefillAllowed_ = true;
}

std::string LoginModel::getValidNickName() {
    const std::lock_guard lock(nickNameMutex_);
    if (nickNamePool_.empty()) {
        if (nickNameBatch_.empty()) return {};
        return nickNameBatch_[RandomGen::getInstance()->RandomInt(0, static_cast<int>(nickNameBatch_.size()) - 1)];
    }

    std::string name = std::move(nickNamePool_.front());
    nickNamePool_.pop_front();
    // With 10 names at the last refill, the request goes out when 5 remain. The flag then holds
    // back further requests until updateNickName() sets it again.
    if (nickNameRefillAllowed_ && nickNamePool_.size() <= nickNameRefillSize_ / 2) {
        nickNameRefillAllowed_ = false;
        // The mutex is held during this call and is not recursive, so the reply must not be
        // processed within it: updateNickName() takes the same lock.
        LoginController::getInstance()->handleNickNameCollection();
    }
    return name;
}

void LoginModel::loadLocalAccount(std::string& account, std::string& password) const {
    account = CLocalData::getInstance()->getStringForKeyValue(localkey::kAccount);
    password = CLocalData::getInstance()->getSecretForKeyValue(localkey::kPassword);
}

void LoginModel::saveLocalAccount(const std::string& account, const std::string& password) const {
    CLocalData::getInstance()->setStringForKeyValue(localkey::kAccount, account);
    CLocalData::getInstance()->setSecretForKeyValue(localkey::kPassword, password);
}

} // namespace orvane
