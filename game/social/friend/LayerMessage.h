#pragma once

#include "game/framework/Engine.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

// The friends' message box, where applications are accepted or refused. The friend screen owns it.
class LayerMessage final : public Layer, public Observer {
public:
    static LayerMessage* create() { return make<LayerMessage>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void updateMsgListFunc();

    ListView* list_ = nullptr;
};

} // namespace orvane
