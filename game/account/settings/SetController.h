#pragma once

#include "game/framework/Controller.h"

#include <string>

namespace orvane {

// Sends the settings screens' requests and hands the replies to SetModel.
class SetController final : public Controller<SetController> {
public:
    void sendChangeNameMessage(const std::string& name);
    void sendExchangeCodeMessage(const std::string& code);

    void onRecvMessage(int id, const char* json) override;

private:
    void processChangeData(const char* json);
    void processExchangeData(const char* json);
};

} // namespace orvane
