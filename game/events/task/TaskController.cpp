/*
 * Carries task requests to the server and its replies into TaskModel. A claim first brings the
 * player's data up to date through MainModel and then changes the task or box, so observers of the
 * model's event find both current. Sending a request changes nothing here; the models move only on
 * an accepted reply.
 */
#include "game/events/task/TaskController.h"

#include "game/events/task/TaskModel.h"
#include "game/player/MainModel.h"

namespace orvane {

void TaskController::sendGetTaskListMsg() {
    send(msg::TaskList);
}

void TaskController::sendTaskReceiveMsg(int taskId) {
    send(msg::TaskClaim, {{"taskId", taskId}});
}

void TaskController::sendGetActiveReward(int boxIndex) {
    send(msg::TaskOpenBox, {{"boxIndex", boxIndex}});
}

void TaskController::onRecvMessage(int id, const char* json) {
    switch (id) {
    case msg::TaskList: return parseGetTaskListMsg(json);
    case msg::TaskClaim: return parseTaskMsgReceive(json);
    case msg::TaskOpenBox: return parseGetActiveReward(json);
    case msg::TasksChanged: return parseTaskPushMsg(json);
    }
}

void TaskController::parseGetTaskListMsg(const char* json) {
    if (const Reply reply = accept(json)) TaskModel::getInstance()->initFromSvr(reply.data());
}

void TaskController::parseTaskMsgReceive(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
    TaskModel::getInstance()->doneTask(reply.data()["taskId"].asInt());
}

void TaskController::parseGetActiveReward(const char* json) {
    const Reply reply = accept(json);
    if (!reply) return;
    MainModel::getInstance()->updateData(reply.data()["changeInfo"], false);
    TaskModel::getInstance()->updateBoxFromSvr(reply.data());
}

void TaskController::parseTaskPushMsg(const char* json) {
    // The push serves only as a signal: its content is not read, and the full list is fetched
    // instead, to arrive through parseGetTaskListMsg().
    if (accept(json)) sendGetTaskListMsg();
}

} // namespace orvane
