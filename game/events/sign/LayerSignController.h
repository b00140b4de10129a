#pragma once

#include "game/framework/Controller.h"

namespace orvane {

enum class SignType {
    Day = 1, // also today's VIP claim
    Accumulated,
};

// Sends the sign-in requests and hands the replies to LayerSignModel.
class LayerSignController : public Controller<LayerSignController> {
public:
    void sendGetSignList();
    void sendSignRecvice(int signId, SignType signType);

    void onRecvMessage(int id, const char* json) override;

private:
    void parseSignList(const char* json);
    void parseSignRecvice(const char* json);
};

} // namespace orvane
