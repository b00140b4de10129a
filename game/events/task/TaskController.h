#pragma once

#include "game/framework/Controller.h"

namespace orvane {

// Sends the task requests and hands the replies to TaskModel.
class TaskController : public Controller<TaskController> {
public:
    void sendGetTaskListMsg();
    void sendTaskReceiveMsg(int taskId);
    // Boxes count from 0.
    void sendGetActiveReward(int boxIndex);

    void onRecvMessage(int id, const char* json) override;

private:
    void parseGetTaskListMsg(const char* json);
    void parseTaskMsgReceive(const char* json);
    void parseGetActiveReward(const char* json);
    void parseTaskPushMsg(const char* json);
};

} // namespace orvane
