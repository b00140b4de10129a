/*
 * Turns the hero screens' actions into requests and spreads the replies over MainModel and
 * RoleModel. A level-up, recruit or skill reply updates both models and asks for fresh damage; the
 * answer to that only refreshes damage, so the exchange ends there.
 */
#include "game/player/heroes/RoleController.h"

#include "game/player/MainModel.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {

void RoleController::sendLevelupMessage(int type, int count) {
    send(msg::HeroLevelUp, {{"pedestalType", type}, {"levelNumber", count}});
}

void RoleController::sendRecruitMessage(int skinType) {
    send(msg::HeroRecruit, {{"skinType", skinType}});
}

void RoleController::sendOpenSkillMessage(int type) {
    send(msg::HeroOpenSkill, {{"pedestalType", type}});
}

void RoleController::sendSynDamageMsg() {
    send(msg::DamageRefresh);
}

void RoleController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::HeroLevelUp:
    case msg::HeroRecruit:
    // The same reply is read twice, since it can carry refresh_atk beside the hero's data.
    case msg::HeroOpenSkill: processRoleData(json); [[fallthrough]];
    case msg::DamageRefresh: processDamageData(json);
    }
}

void RoleController::processRoleData(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    // MainModel goes first, so whoever reacts to RoleModel's update finds it current.
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
    RoleModel::getInstance()->updateData(reply.data());
    // One hero's new skill may have raised all the others.
    sendSynDamageMsg();
}

void RoleController::processDamageData(const char* json) {
    if (const Reply reply = accept(json)) RoleModel::getInstance()->refreshDamageData(reply.data()["refresh_atk"]);
}

} // namespace orvane
