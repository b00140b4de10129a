#pragma once

#include "engine/scene/Layer.h"
#include "game/framework/net/JsonObject.h"
#include "game/framework/net/Reply.h"

#include <functional>
#include <string>

namespace orvane::host {

// A dialog of the channel SDK that ends when the central server accepts its request, or when the player closes it.
class SdkDialog : public engine::Layer {
public:
    // Given the accepted reply's "data".
    using OnAccepted = std::function<void(JsonView data)>;

protected:
    SdkDialog(const char* layout, OnAccepted onAccepted);

    // Every button rests while a request is under way, so that its answer is never lost or doubled.
    void onButton(const char* name, std::function<void()> action);
    void closeOn(const char* buttonName);
    void showProblem(const std::string& text);

    struct Handlers {
        std::function<void()> accepted = {}; // runs before the dialog closes
        std::function<void()> refused = {};  // replaces showing the server's reason
    };
    void request(const std::string& service, const JsonObject& body, Handlers handlers);

private:
    void onReply(const Reply& reply, const Handlers& handlers);
    void showStatus(const std::string& text, engine::Color color);

    OnAccepted onAccepted_;
    bool waiting_ = false;
};

} // namespace orvane::host
