/*
 * Answers the HTTP requests a game makes before it connects. The constructor registers the
 * handlers, and Server starts the listener after that. Sign-up, guest registration and login first
 * pass readCredentials; hashing then stays on the HTTP thread, while database work goes through
 * Server::transact, which blocks until the server's thread has done it. Both sign-up and login end
 * in admit, whose token the role login checks later.
 */
#include "server/accounts/CentralServer.h"

#include "game/framework/utils/StringFormat.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Updates.h"
#include "server/transport/HttpListener.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

// Lengths count bytes. The maximum also decides where a generated guest name is cut.
constexpr std::size_t kMinNameLength = 6;
constexpr std::size_t kMaxNameLength = 12;
constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kMaxFieldBytes = 128;

struct Device {
    static constexpr std::string_view kKey = "device";
    std::string identity;
    void fields(auto& field) { field("identity", identity); }
};

// "name=value" of each member in turn, as a signature covers them.
std::string signedText(Request request, std::initializer_list<const char*> numbers,
                       std::initializer_list<const char*> texts) {
    // Pairs follow each other without a separator: appID 1 and channelID 2 start the text as
    // "appID=1channelID=2". Numbers come before texts and keys keep the order of the lists, so
    // reordering a list at a call breaks the signature check.
    std::string text;
    for (const char* key : numbers)
        text += key + ("=" + std::to_string(request[key].integer()));
    for (const char* key : texts)
        text += key + ("=" + request[key].text(kMaxFieldBytes));
    return text;
}

Json::Value admit(World& world, const Account& account) {
    // Issuing a token replaces the account's ticket, so a token handed out earlier stops working
    // here.
    const std::string token = issueToken(world, account.id);
    return JsonObject{{"userID", account.id},     {"sdkUserID", std::to_string(account.id)},
                      {"username", account.name}, {"sdkUserName", account.name},
                      {"token", token},           {"u8token", token}}
        .value();
}

// "[::1]:80" gives "::1".
std::string hostName(const std::string& host) {
    // In "[::1]:80" the bracket closes at index 4, so three characters are taken from index 1. A
    // host without a port has no colon; find then gives npos and substr keeps the whole text.
    return host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.find(':'));
}

} // namespace

CentralServer::CentralServer(Server& server, const ServerOptions& options, HttpListener& http)
    : server_(server), options_(options) {
    http.onPost("regUser",
                [this](Request request, const HttpCaller& caller) { return signUp(readCredentials(request), caller); });
    http.onPost("regTasteUser",
                [this](Request request, const HttpCaller& caller) { return registerGuest(request, caller); });
    http.onPost("login", [this](Request request, const HttpCaller& caller) { return logIn(request, caller); });
    http.onPost("updateMacId", [this](Request request, auto&) { return noteDevice(request); });
    http.onPost("getSvrList", [this](Request, const HttpCaller& caller) { return listServers(caller.host); });
    serveUpdates(http, options.dataDirectory + "/server/updates");

    // Tables and rules belong to the World, so they are read on the server's thread.
    server_.transact([&](World& world) {
        http.servePage("notice", world.tables().serverFile("bulletin.html"));
        for (const auto& [name, rule] : world.rules().posts) {
            // The handler runs later, on an HTTP thread, so it holds its own copy of the rule. It
            // may call transact there; doing so from work already on the server's thread would
            // wait for itself forever.
            http.onPost(name, [this, rule = rule](Request request, auto&) {
                JsonObject data;
                server_.transact([&](World& world) { data = rule(world, request); });
                return data.value();
            });
        }
    });
}

CentralServer::Credentials CentralServer::readCredentials(Request request) const {
    // The signature is checked over the fields as they were sent, so nothing may fill in or change
    // a credential before this.
    requireSignature(options_.settings, request,
                     signedText(request, {"appID", "channelID"}, {"idfa", "password", "username"}));
    Credentials credentials{request["username"].text(kMaxFieldBytes), request["password"].text(kMaxFieldBytes)};
    require(credentials.passwordDigest.size() == kDigestLength, "密码格式错误");
    return credentials;
}

Json::Value CentralServer::signUp(const Credentials& credentials, const HttpCaller& caller) {
    const std::string& name = credentials.name;
    require(name.size() >= kMinNameLength && name.size() <= kMaxNameLength &&
                StringFormat::machString_E_N_UNDERLINE(name),
            "帐号须为6-12位字母、数字或下划线");
    // A malformed name is refused before this and costs no sign-up. A name that proves to be taken
    // has cost one, because that shows only after the hashing.
    throttle_.signUp(caller.network);
    const std::string hash = hashPassword(credentials.passwordDigest, options_.passwordCost);
    Json::Value data;
    // createAccount looks for the name and inserts it within this one transaction, so two sign-ups
    // that hashed the same name side by side cannot both get it.
    server_.transact([&](World& world) { data = admit(world, createAccount(world, name, hash)); });
    return data;
}

// A guest's device makes up the password, and the name too unless it leaves that to the server.
Json::Value CentralServer::registerGuest(Request request, const HttpCaller& caller) {
    Credentials credentials = readCredentials(request);
    // The prefix and 32 random digits are cut to 12 characters, which leaves "g_" and ten digits,
    // a name signUp accepts. The device learns it from the username in the reply.
    if (credentials.name.empty()) credentials.name = ("g_" + randomToken()).substr(0, kMaxNameLength);
    return signUp(credentials, caller);
}

Json::Value CentralServer::logIn(Request request, const HttpCaller& caller) {
    constexpr const char* kWrongCredentials = "帐号或密码错误";
    const Credentials credentials = readCredentials(request);
    std::optional<Account> account;
    server_.transact([&](World& world) { account = findAccount(world, credentials.name); });
    require(account.has_value(), kWrongCredentials);
    // The attempt holds one try of the account and one of the network until logIn returns. If
    // verifyPassword throws because too many are hashing, fail has not been called and the tries
    // go back.
    LoginThrottle::Attempt attempt = throttle_.begin(account->id, caller.network);
    if (!verifyPassword(account->passwordHash, credentials.passwordDigest)) {
        // This must come before refuse, which throws: unwinding destroys the attempt, and an
        // attempt not marked as failed returns its tries.
        attempt.fail();
        refuse(kWrongCredentials);
    }
    Json::Value data;
    server_.transact([&](World& world) { data = admit(world, *account); });
    return data;
}

Json::Value CentralServer::noteDevice(Request request) {
    requireSignature(options_.settings, request, signedText(request, {"appID", "userId"}, {"umacid", "idfv"}));
    server_.transact([&](World& world) {
        const int id = request["userId"].integer();
        require(accountExists(world, id), "帐号不存在");
        Player(world, id).edit<Device>().identity = request["umacid"].text(kMaxFieldBytes);
    });
    return {};
}

Json::Value CentralServer::listServers(const std::string& host) {
    // Bound to every interface, the one address known to reach the caller is the one it has just used.
    const std::string& bound = options_.bindAddress;
    const std::string address = bound == "0.0.0.0" || bound == "::" ? hostName(host) : bound;
    Json::Value list(Json::arrayValue);
    server_.transact([&](World& world) {
        for (const auto& [id, row] : world.tables()["SERVERS"]) {
            // The size is read before the append, so the entries are numbered from 1.
            const JsonObject entry{
                {"index", list.size() + 1},           {"id", id},      {"name", row.getStringData("name")},
                {"status", row.getIntData("status")}, {"ip", address}, {"port", server_.gamePort()}};
            list.append(entry.value());
        }
    });
    return list;
}

} // namespace orvane::server
