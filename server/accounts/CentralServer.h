#pragma once

#include "server/Server.h"
#include "server/accounts/LoginThrottle.h"
#include "server/world/Request.h"

namespace orvane::server {

class HttpListener;
struct Account;
struct HttpCaller;

// What a game asks before it connects: accounts, the server list, the bulletin and updates. Its handlers run on
// the HTTP threads and reach the World through the Server, which owns it.
class CentralServer {
public:
    CentralServer(Server& server, const ServerOptions& options, HttpListener& http);

private:
    struct Credentials {
        std::string name;
        std::string passwordDigest;
    };

    Credentials readCredentials(Request request) const;
    Json::Value signUp(const Credentials& credentials, const HttpCaller& caller);
    Json::Value registerGuest(Request request, const HttpCaller& caller);
    Json::Value logIn(Request request, const HttpCaller& caller);
    Json::Value noteDevice(Request request);
    Json::Value listServers(const std::string& host);

    Server& server_;
    ServerOptions options_;
    LoginThrottle throttle_;
};

} // namespace orvane::server
