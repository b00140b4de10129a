#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct HttpRequest {
    std::string url;
    std::optional<std::string> postBody = {}; // sent as it is; without one the request is a GET
    std::string tag = {};                     // the caller's own; comes back in the response
};

struct HttpResponse {
    bool succeeded = false; // the whole body arrived, with a 2xx status
    int status = 0;         // 0 when no server answered
    std::string body;
    std::string tag;
};

// Runs HTTP requests side by side on one background thread. There is no client object to keep alive or destroy: every
// request is answered exactly once, on the main thread, whatever the callbacks of other requests do. Main thread only.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient() = delete;

    static void send(HttpRequest request, Callback onResponse);
    // True when the callback of every request has run.
    static bool idle();
    // Stops the thread and drops the requests under way without calling back; a later send() starts afresh.
    static void shutdown();

    static std::string percentEncode(std::string_view text);
    // Hosts that are reached directly whatever proxy the environment names, in libcurl's notation.
    static std::string proxyExceptions();
};

} // namespace engine
