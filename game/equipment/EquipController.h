#pragma once

#include "game/equipment/EquipParams.h"
#include "game/framework/Controller.h"

namespace orvane {

// Sends the equipment screens' requests and hands the replies to EquipModel.
class EquipController : public Controller<EquipController> {
public:
    void sendComposeMessage(int fragmentTemplateId);
    void sendDesMessage(const std::vector<int>& itemIds);
    void sendChangeMessage(const tagRole_Change_Param& change);
    // Strengthens or breaks through, to a target level by item id.
    void sendStrgMessage(const std::map<int, int>& targetLevels);
    void sendOffMessage(int itemId, ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part);

    void onRecvMessage(int id, const char* json) override;

private:
    void processComposeData(const char* json);
    void processDesData(const char* json);
    void processChangeData(const char* json);
    void processStrgData(const char* json);
    void processOffData(const char* json);
};

} // namespace orvane
