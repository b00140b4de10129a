#pragma once

#include "game/framework/Controller.h"

namespace orvane {

// Sends the hero screens' requests and hands the replies to RoleModel.
class RoleController final : public Controller<RoleController> {
public:
    void sendLevelupMessage(int type, int count);
    // The server opens the lowest closed slot with that skin.
    void sendRecruitMessage(int skinType);
    void sendOpenSkillMessage(int type);
    // Asks for every slot's damage; for whoever changed something that it depends on.
    void sendSynDamageMsg();

    void onRecvMessage(int id, const char* json) override;

private:
    void processRoleData(const char* json);
    void processDamageData(const char* json);
};

} // namespace orvane
