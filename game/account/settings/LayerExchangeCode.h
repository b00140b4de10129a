#pragma once

#include "game/account/settings/InputDialog.h"

namespace orvane {

// Asks for a gift code, which the server alone judges.
class LayerExchangeCode : public InputDialog {
public:
    static LayerExchangeCode* create() { return make<LayerExchangeCode>(); }
    bool init() override;

private:
    void onConfirm(const std::string& code) override;
};

} // namespace orvane
