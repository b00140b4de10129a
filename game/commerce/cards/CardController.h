#pragma once

#include "game/framework/Controller.h"

namespace orvane {

// Sends the level-up of a card or deck and hands the reply to CardModel.
class CardController : public Controller<CardController> {
public:
    void cardUpLevelReq(int templateId);

    void onRecvMessage(int id, const char* json) override;

private:
    void processCardUpLevlRes(const char* json);
};

} // namespace orvane
