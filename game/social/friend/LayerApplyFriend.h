#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"
#include "game/social/InputLine.h"

namespace orvane {

// The dialog in which the player asks someone to be friends, with a note. It stays until the server has taken the
// application. The search screen or the main scene owns it.
class LayerApplyFriend final : public TransLayer, public Observer {
public:
    static constexpr int kZOrder = 4;

    static LayerApplyFriend* create(int characterId, const std::string& nickname) {
        return make<LayerApplyFriend>(characterId, nickname);
    }
    LayerApplyFriend(int characterId, std::string nickname)
        : characterId_(characterId), nickname_(std::move(nickname)) {}

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void send();

    int characterId_;
    std::string nickname_;
    InputLine note_;
};

} // namespace orvane
