#pragma once

#include "engine/scene/Layer.h"
#include "game/framework/utils/Observer.h"

namespace orvane {

class EditBoxEx;

// The login scene's layer on which a new player types a nickname or takes a suggested one.
class LayerSelectNickname : public engine::Layer, public Observer {
public:
    static LayerSelectNickname* create() { return engine::make<LayerSelectNickname>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void suggestName();
    void confirm();
    void showRefusal(bool shown);

    EditBoxEx* name_ = nullptr;
};

} // namespace orvane
