#pragma once

#include "engine/ui/EditBox.h"
#include "game/account/settings/InputDialog.h"

namespace orvane {

// Asks for a new nickname. The settings panel removes it when the server has accepted one.
class LayerChangeName : public InputDialog, private EditBoxDelegate {
public:
    static LayerChangeName* create() { return make<LayerChangeName>(); }
    bool init() override;

private:
    void editBoxReturn(EditBox* box) override;
    void onConfirm(const std::string& name) override;
};

} // namespace orvane
