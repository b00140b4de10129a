/*
 * Publishes the update folder and tells a game whether a newer package awaits it. The release is
 * read once, when the handler is registered, so a changed release.json shows in checkVersion only
 * after a restart.
 */
#include "server/accounts/Updates.h"

#include "game/framework/net/JsonObject.h"
#include "game/framework/utils/FileBytes.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/MD5Checksum.h"
#include "server/transport/HttpListener.h"
#include "server/world/Request.h"

#include <filesystem>

namespace orvane::server {
namespace {

constexpr int kNothingPublished = 0;
constexpr std::size_t kMaxVersionBytes = 64;

// Null when there is none.
Json::Value loadRelease(const std::filesystem::path& folder) {
    const auto path = folder / "release.json";
    if (!std::filesystem::exists(path)) return {};
    // Text that does not parse becomes null and fails the check below, so a broken release.json
    // throws during start-up, unlike an absent one.
    Json::Value release = parseJson(readFileBytes(path)).value_or(Json::Value());
    if (!release.isObject() || !release["file"].isString() || !release["newVersion"].isString())
        throw std::runtime_error(path.string() + " does not name a file and its newVersion");

    const auto package = folder / release["file"].asString();
    // Size and checksum are taken from the package itself and replace values given in
    // release.json. A missing package makes file_size throw.
    release["packSize"] = std::filesystem::file_size(package);
    release["diffMD5"] = MD5Checksum::GetMD5(package);
    return release;
}

} // namespace

void serveUpdates(HttpListener& http, const std::string& folder) {
    http.serveFiles("updates", folder);
    http.onGet("checkVersion", [release = loadRelease(folder)](Request request, const HttpCaller& caller) {
        if (release.isNull() || request["versionId"].text(kMaxVersionBytes) == release["newVersion"].asString())
            return JsonObject{{"publishTyp", kNothingPublished}, {"publish", false}}.value();
        // Each caller gets a copy, because the download address depends on the host they used.
        Json::Value offer = release;
        offer["download"] = HttpListener::urlOf(caller.host, "updates/" + release["file"].asString());
        return offer;
    });
}

} // namespace orvane::server
