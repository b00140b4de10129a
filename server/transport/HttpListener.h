#pragma once

#include <json/value.h>

#include <functional>
#include <memory>
#include <string>

namespace orvane::server {

class HttpSockets;
class Request;
struct IntakeLimits;

// Who asks: "name:port" as the caller addressed this server, and the network it calls from (see networkOf).
struct HttpCaller {
    std::string host;
    std::string network;
};

// The central server's HTTP side: everything under /orvaneU8/game/. Handlers run on its own threads, several at
// once. They return the reply's "data" or refuse; a Postponement is answered after a pause. The Server owns it.
class HttpListener {
public:
    using Handler = std::function<Json::Value(Request request, const HttpCaller& caller)>;

    // Takes the port; throws when it cannot.
    HttpListener(const std::string& address, int port, const IntakeLimits& limits);
    ~HttpListener();

    // The body is "data=" and raw JSON.
    void onPost(const std::string& name, Handler handler);
    // The query's "data" is percent-encoded JSON.
    void onGet(const std::string& name, Handler handler);
    void servePage(const std::string& name, std::string html);
    // The files of a folder, with ranges; nothing if the folder does not exist.
    void serveFiles(const std::string& name, const std::string& folder);
    static std::string urlOf(const std::string& host, const std::string& name);

    // Serves until destruction; add the handlers first.
    void start();
    int port() const;

private:
    class Router;

    std::unique_ptr<Router> router_;
    std::unique_ptr<HttpSockets> sockets_;
};

} // namespace orvane::server
