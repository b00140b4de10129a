#pragma once

#include "game/equipment/gems/GemStone.h"
#include "game/framework/Controller.h"

#include <array>

namespace orvane {

// Sends the gem screen's requests and hands the replies to GemModel.
class GemController : public Controller<GemController> {
public:
    // What each slot is to hold; -1 for nothing.
    void sendInlayMessage(const std::array<int, kGemSlotCount>& templateIds);
    void sendComposeMessage(int templateId);

    void onRecvMessage(int id, const char* json) override;

private:
    void processGemData(const char* json);
};

} // namespace orvane
