#include "host/PayDialog.h"

#include "game/account/login/SignedRequest.h"
#include "game/framework/Screen.h"

namespace orvane::host {

PayDialog::PayDialog(JsonView order, OnAccepted onPaid) : SdkDialog("Host/Pay", std::move(onPaid)) {
    setText(this, "Sdk_Product", order["productName"].asString());
    setText(this, "Sdk_Role", order["serverName"].asString() + " · " + order["roleName"].asString());
    setText(this, "Sdk_Price", order["price"].asString() + " 元");

    const auto notice =
        SignedRequest::of({{"orderID", order["orderID"].asString()}, {"extension", order["extension"].asString()}});
    onButton("Sdk_Pay", [this, notice] { request("payNotice", notice, {}); });
    closeOn("Sdk_Cancel");
}

} // namespace orvane::host
