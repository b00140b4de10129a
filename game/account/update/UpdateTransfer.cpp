#include "game/account/update/UpdateTransfer.h"

#include "engine/io/HttpClient.h"
#include "game/account/update/UpdateFiles.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace orvane::UpdateTransfer {
namespace {

constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 5;

using Handle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

struct Resumption {
    long bytesBefore;
    const Progress& progress;
};

std::size_t writeToStream(char* bytes, std::size_t, std::size_t count, void* stream) {
    return static_cast<std::ostream*>(stream)->write(bytes, static_cast<std::streamsize>(count)) ? count : 0;
}

int upgradeManagerProgressFunc(void* context, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& resumption = *static_cast<const Resumption*>(context);
    return resumption.progress(resumption.bytesBefore + received) ? 0 : 1;
}

Handle prepare(const std::string& url, unsigned connectSeconds, std::ostream& body) {
    Handle handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The download's address comes from the network, and must not be able to name a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, engine::HttpClient::proxyExceptions().c_str());
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToStream);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    return handle;
}

} // namespace

std::optional<std::string> fetch(const std::string& url, unsigned connectSeconds) {
    std::ostringstream body;
    if (curl_easy_perform(prepare(url, connectSeconds, body).get()) != CURLE_OK) return std::nullopt;
    return body.str();
}

Outcome downLoad(const std::string& url, const std::string& path, unsigned connectSeconds, const Progress& progress) {
    Resumption resumption{UpdateFiles::GetLocalFileLenth(path), progress};
    std::ofstream file(path, std::ios::binary | std::ios::app);
    if (!file) return Outcome::CannotCreateFile;

    const Handle handle = prepare(url, connectSeconds, file);
    curl_easy_setopt(handle.get(), CURLOPT_RESUME_FROM, resumption.bytesBefore);
    curl_easy_setopt(handle.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFOFUNCTION, upgradeManagerProgressFunc);
    curl_easy_setopt(handle.get(), CURLOPT_XFERINFODATA, &resumption);

    const CURLcode code = curl_easy_perform(handle.get());
    return (code == CURLE_OK || code == CURLE_PARTIAL_FILE) && file.flush() ? Outcome::Received : Outcome::Failed;
}

} // namespace orvane::UpdateTransfer
