/*
 * Builds the reply object for both outcomes, and turns exceptions thrown by a piece of work into
 * refusals.
 */
#include "server/world/Envelope.h"

#include "server/world/Refusal.h"

#include <cstdio>

namespace orvane::server {
namespace {

Json::Value envelope(int result, const std::string& message, Json::Value data) {
    Json::Value reply;
    reply["result"] = result;
    reply["msg"] = message;
    reply["data"] = std::move(data);
    return reply;
}

} // namespace

Json::Value success(Json::Value data) {
    return envelope(1, "", std::move(data));
}

Json::Value refusal(const std::string& reason) {
    return envelope(0, reason, {});
}

// A Refusal is itself a std::exception, so it is caught first; otherwise its reason would go to
// the log and the player would read the general text.
std::optional<Json::Value> refusalOf(const std::string& what, const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const Refusal& reason) {
        return refusal(reason.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orvane-server: %s failed: %s\n", what.c_str(), error.what());
        return refusal("服务器繁忙，请稍后再试");
    }
}

} // namespace orvane::server
