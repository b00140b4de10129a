#pragma once

#include "game/social/guide/GuideOverlay.h"

namespace orvane {

// The tutorial's talk box: one line, which a tap anywhere answers. (The chat panel is LayerChat.)
class ChatLayer final : public GuideOverlay {
public:
    static ChatLayer* create(const std::string& canvName, int talkId, bool isForced, GUIDE_STRIKE_TYPE strikeType,
                             GUIDE_ANI_TYPE marker) {
        return make<ChatLayer>(canvName, talkId, isForced, strikeType, marker);
    }
    ChatLayer(const std::string& canvName, int talkId, bool isForced, GUIDE_STRIKE_TYPE strikeType,
              GUIDE_ANI_TYPE marker);

private:
    void leave();
};

} // namespace orvane
