#pragma once

#include "game/framework/data/DataManager.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/Observer.h"
#include "game/framework/utils/UnitBase.h"
#include "tests/game/framework/ModuleStage.h"

namespace orvane::test {

// The real tables and units without a login, and an ear for a model's events.
class PlayerStage : public ModuleStage, public Observer {
protected:
    PlayerStage() { UnitBase::getInstance()->initData(*DataManager::getInstance()->getDTUnit()); }

    static Json::Value json(std::string_view text) { return parseJson(text).value(); }
    void updateSelf(const ObserverEvent& event) override { heard.push_back(event.type); }

    std::vector<int> heard;
};

} // namespace orvane::test
