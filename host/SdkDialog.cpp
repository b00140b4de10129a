#include "host/SdkDialog.h"

#include "engine/io/HttpClient.h"
#include "game/framework/Screen.h"
#include "game/framework/utils/SystemUtils.h"

namespace orvane::host {
namespace {

constexpr Color kWaitingColor{159, 220, 255};
constexpr Color kProblemColor{255, 122, 114};

} // namespace

SdkDialog::SdkDialog(const char* layout, OnAccepted onAccepted) : onAccepted_(std::move(onAccepted)) {
    addLayout(this, layout);
    closeOn("Sdk_Close");
}

void SdkDialog::onButton(const char* name, std::function<void()> action) {
    onTap(find<Button>(name), [this, action = std::move(action)] {
        if (!waiting_) action();
    });
}

void SdkDialog::closeOn(const char* buttonName) {
    onButton(buttonName, [this] { removeFromParent(); });
}

void SdkDialog::request(const std::string& service, const JsonObject& body, Handlers handlers) {
    waiting_ = true;
    showStatus("请稍候…", kWaitingColor);
    HttpClient::send({SystemUtils::getCentralUrl(service), "data=" + body.toText()},
                     [self = RefPtr(this), handlers = std::move(handlers)](const HttpResponse& response) {
                         if (self->getParent())
                             self->onReply(response.succeeded ? Reply(response.body) : Reply(), handlers);
                     });
}

void SdkDialog::onReply(const Reply& reply, const Handlers& handlers) {
    waiting_ = false;
    if (!reply) return showProblem("无法连接服务器，请稍后再试");
    if (!reply.succeeded()) return handlers.refused ? handlers.refused() : showProblem(reply.message());

    if (handlers.accepted) handlers.accepted();
    removeFromParent();
    onAccepted_(reply.data());
}

void SdkDialog::showProblem(const std::string& text) {
    showStatus(text, kProblemColor);
}

void SdkDialog::showStatus(const std::string& text, Color color) {
    styleText(this, "Sdk_Status", {.color = color}, text);
}

} // namespace orvane::host
