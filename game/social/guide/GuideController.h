#pragma once

#include "game/framework/Controller.h"

namespace orvane {

// Tells the server how far the tutorial has come; the next login brings it back. Nobody reads the reply.
class GuideController : public Controller<GuideController> {
public:
    static void sendGuideProcess(int chainId, int groupId) {
        send(msg::GuideProgress, {{"chainId", chainId}, {"groupId", groupId}});
    }

    void onRecvMessage(int id, const char* json) override {
        if (id == msg::GuideProgress) parseGuideProcess(json);
    }
    // The reply holds nothing that the tutorial needs.
    void parseGuideProcess(const char* /*json*/) {}
};

} // namespace orvane
