#pragma once

#include "host/SdkDialog.h"

namespace orvane::host {

// Shows an order and, when the player confirms it, tells the central server that it is paid. No money moves.
class PayDialog : public SdkDialog {
public:
    static PayDialog* create(JsonView order, OnAccepted onPaid) {
        return engine::make<PayDialog>(order, std::move(onPaid));
    }
    PayDialog(JsonView order, OnAccepted onPaid);
};

} // namespace orvane::host
