/*
 * Packs equipment orders into JSON requests and routes each reply by its message id to the
 * matching parser of EquipModel. The send methods change nothing in the model themselves; new data
 * gets there from a reply, and only if the result of accept tests true.
 */
#include "game/equipment/EquipController.h"

#include "game/equipment/EquipModel.h"

#include <array>

namespace orvane {

void EquipController::sendComposeMessage(int fragmentTemplateId) {
    send(msg::EquipCompose, {{"templateId", fragmentTemplateId}});
}

void EquipController::sendDesMessage(const std::vector<int>& itemIds) {
    send(msg::EquipSmelt, {{"decomequipList", itemIds}});
}

void EquipController::sendChangeMessage(const tagRole_Change_Param& change) {
    JsonObject itemByPart;
    // The part's number becomes the key as text, so item 42 for part 2 is sent as "2": 42. Parts
    // that are not in the map are left out of the message.
    for (const auto& [part, itemId] : change.itemIds)
        itemByPart.set(std::to_string(static_cast<int>(part)).c_str(), itemId);
    send(msg::EquipWear, {{"pedestalType", change.hero}, {"wearequipDict", itemByPart}});
}

void EquipController::sendStrgMessage(const std::map<int, int>& targetLevels) {
    std::vector<std::array<int, 2>> pairs;
    // The map is flattened into pairs of item id and level: item 42 bound for level 7 becomes [42,
    // 7]. The second number is the level to reach, not how many to add.
    for (const auto& [itemId, level] : targetLevels)
        pairs.push_back({itemId, level});
    send(msg::EquipStrengthen, {{"strengquipList", pairs}});
}

void EquipController::sendOffMessage(int itemId, ROLE_BASE_TYPE heroType, EQUIP_PART_TYPE part) {
    send(msg::EquipTakeOff, {{"removeEquipId", itemId}, {"pedestalType", heroType}, {"partNum", part}});
}

void EquipController::onRecvMessage(int id, const char* json) {
    // An id that is not listed here is ignored.
    switch (id) {
    case msg::EquipCompose: return processComposeData(json);
    case msg::EquipSmelt: return processDesData(json);
    case msg::EquipWear: return processChangeData(json);
    case msg::EquipStrengthen: return processStrgData(json);
    case msg::EquipTakeOff: return processOffData(json);
    }
}

void EquipController::processComposeData(const char* json) {
    // The reply lives as long as this if statement, so the parser must be done with its data
    // before the statement ends.
    if (const Reply reply = accept(json)) EquipModel::getInstance()->parseToolsUpdateData(reply.data());
}

void EquipController::processDesData(const char* json) {
    if (const Reply reply = accept(json)) EquipModel::getInstance()->parseEquipDestructData(reply.data());
}

void EquipController::processChangeData(const char* json) {
    if (const Reply reply = accept(json)) EquipModel::getInstance()->parseEquipChangeData(reply.data());
}

void EquipController::processStrgData(const char* json) {
    if (const Reply reply = accept(json)) EquipModel::getInstance()->parseEquipStrgData(reply.data());
}

void EquipController::processOffData(const char* json) {
    if (const Reply reply = accept(json)) EquipModel::getInstance()->parseEquipOffData(reply.data());
}

} // namespace orvane
