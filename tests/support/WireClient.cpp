/*
 * Plays the client's side of the servers' protocols, one blocking step at a time. Account calls go
 * over HTTP on a new connection each, while game messages share one TCP connection that opens with
 * the first send. Signing up or logging in leaves an id and a token, which the role login passes
 * to the game server. Incoming bytes gather in a stream buffer, are cut into frames and decoded,
 * and wait in an inbox until asked for by message id.
 */
#include "tests/support/WireClient.h"

#include "game/framework/data/TableSource.h"
#include "game/framework/net/Message.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/Installation.h"
#include "game/framework/utils/JsonText.h"
#include "game/framework/utils/MD5Checksum.h"
#include "game/framework/utils/UnitBase.h"
#include "server/world/Tables.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane::test {
namespace {

// Bounds each single send or receive, not a whole wait: whatever arrives starts the 20 seconds
// anew.
constexpr timeval kPatience{.tv_sec = 20};

int connectTo(int port, const std::string& from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    if (!from.empty()) {
        // The port is chosen at connect(), so that many addresses can share the range of free ports.
        setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
        sockaddr_in local{AF_INET, 0, {}};
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        if (bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
            close(socket);
            throw std::runtime_error("cannot call from " + from);
        }
    }
    const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return socket;
    close(socket);
    throw std::runtime_error("nothing listens on port " + std::to_string(port));
}

// Unpacks a reply in order: decrypt, inflate, parse. Text that is not JSON throws here, while
// post() turns it into a null body.
WireReply decode(const Message& frame) {
    TEACrypt cipher(TestServer::settings().teaKey);
    cipher.decrypt(frame.body().data(), static_cast<unsigned>(frame.body().size()));
    return {parseJson(inflateBytes(cipher.result())).value()};
}

} // namespace

double plainNumber(const Json::Value& bigNumber) {
    // Loaded at the first call and kept for later ones. The unit gives a power of ten counted from
    // kPlainDigit: 1.5 with a unit 3 digits above it is 1500.
    static const UnitBase units = [] {
        server::Tables tables(installation::assetsDirectory(), TestServer::settings().teaKey);
        UnitBase loaded;
        loaded.initData(tables["UNIT"]);
        return loaded;
    }();
    const int digit = units.getDigitByUnit(bigNumber["unit"].asString());
    return bigNumber["value"].asDouble() * std::pow(10, digit - UnitBase::kPlainDigit);
}

WireClient::WireClient(int httpPort, int gamePort)
    : httpPort_(httpPort), gamePort_(gamePort), stream_(Message::kMaxFrameSize) {}

// The delegated constructor has finished before this body runs, so a throw here still runs the
// destructor, which closes the socket.
WireClient::WireClient(const TestServer& server, const TestAccount& account) : WireClient(server) {
    if (!logIn(account.name, account.password).ok() || !logInRole().ok())
        throw std::runtime_error(account.name + " cannot enter the game");
}

WireClient::~WireClient() {
    disconnect();
}

WireReply WireClient::post(const std::string& name, const JsonObject& body) const {
    const std::string content = "data=" + writeJson(body.value()) + "\n";
    const std::string request =
        "POST /orvaneU8/game/" + name + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(content.size()) +
        "\r\n\r\n" + content;
    const int socket = connectTo(httpPort_, localAddress);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string response;
    char chunk[4096];
    for (ssize_t count = 0; (count = recv(socket, chunk, sizeof chunk, 0)) > 0;)
        response.append(chunk, count);
    close(socket);
    // The blank line stays in front of the body, as white space to the parser. Without one, as
    // after an empty response, substr() throws std::out_of_range.
    return {parseJson(response.substr(response.find("\r\n\r\n"))).value_or(Json::Value())};
}

JsonObject WireClient::credentials(const std::string& account, const std::string& password) {
    const std::string digest = MD5Checksum::GetMD5OfString(account + password);
    // The signature covers the fields in alphabetical order without separators, then the signing
    // text. The values appear both here and in the object below, and must agree.
    const std::string text = "appID=1channelID=1701idfa=a&b=c%20password=" + digest + "username=" + account;
    return {{"appID", 1},          {"channelID", 1701},
            {"idfa", "a&b=c%20"},  {"password", digest},
            {"username", account}, {"sign", MD5Checksum::GetMD5OfString(text + TestServer::settings().signingText)}};
}

WireReply WireClient::signUp(const std::string& account, const std::string& password) {
    return remember(post("regUser", credentials(account, password)));
}

WireReply WireClient::logIn(const std::string& account, const std::string& password) {
    return remember(post("login", credentials(account, password)));
}

WireReply WireClient::remember(WireReply reply) {
    if (reply.ok()) {
        userId = reply["userID"].asInt();
        token = reply["u8token"].asString();
    }
    return reply;
}

WireReply WireClient::logInRole(int skin) {
    JsonObject body{{"userId", userId}, {"token", token}};
    if (skin != 0) body.set("skinType", skin);
    WireReply reply = request(msg::RoleLogin, body);
    // Replaced on a refusal too.
    payload = reply.data();
    return reply;
}

WireReply WireClient::request(int messageId) {
    sendText(messageId, "");
    return await(messageId);
}

WireReply WireClient::request(int messageId, const JsonObject& body, std::uint32_t serial) {
    sendText(messageId, writeJson(body.value()), serial);
    return await(messageId);
}

void WireClient::sendText(int messageId, std::string_view text, std::uint32_t serial) {
    sendBytes(frame(messageId, text, serial));
}

void WireClient::sendBytes(std::string_view bytes) {
    // A connection that the server has closed still counts as open here, so disconnect() must come
    // before a new one can be made.
    if (socket_ < 0) socket_ = connectTo(gamePort_, localAddress);
    send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); // a failure shows as the answer that does not come
}

// Requests are encrypted but not compressed, unlike the replies that decode() unpacks.
std::string WireClient::frame(int messageId, std::string_view text, std::uint32_t serial) {
    TEACrypt cipher(TestServer::settings().teaKey);
    cipher.encrypt(text.data(), static_cast<unsigned>(text.size()));
    const auto message = Message::createMessage(cipher.getBuffer(), cipher.getBufferSize(), messageId, serial);
    return std::string(message->data(), message->datalength());
}

WireReply WireClient::await(int messageId) {
    do {
        const auto found = std::ranges::find(inbox_, messageId, &decltype(inbox_)::value_type::first);
        // In a do-while, continue goes to the condition, so this reads more and then searches
        // again. Messages with other ids stay in the inbox.
        if (found == inbox_.end()) continue;
        WireReply reply = std::move(found->second);
        inbox_.erase(found);
        return reply;
    } while (readMore());
    throw std::runtime_error("message " + std::to_string(messageId) + " did not arrive");
}

std::vector<WireReply> WireClient::received(int messageId) {
    request(msg::Heartbeat); // whatever was sent earlier arrives ahead of its reply
    std::vector<WireReply> replies;
    while (std::ranges::count(inbox_, messageId, &decltype(inbox_)::value_type::first) > 0)
        replies.push_back(await(messageId));
    return replies;
}

// A receive that times out also ends the loop, with false. Messages read on the way stay in the
// inbox.
bool WireClient::awaitClose() {
    while (readMore()) {
    }
    return closedByServer_;
}

// Unread messages and a half-received frame go with the connection, but userId and token stay for
// another logInRole().
void WireClient::disconnect() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
    closedByServer_ = false;
    stream_.clear();
    inbox_.clear();
}

// One receive may hold several frames or part of one. If 60 bytes of a 100-byte frame arrive,
// nothing is cut, compact() keeps them, and the next call appends the other 40. True therefore
// means that bytes came, not that a message did.
bool WireClient::readMore() {
    const ssize_t count = recv(socket_, stream_.getBuffer() + stream_.getPosition(), stream_.remaining(), 0);
    // Zero is an orderly close and ECONNRESET an abrupt one. A timeout also gives a negative count
    // but leaves the flag false.
    closedByServer_ = count == 0 || (count < 0 && errno == ECONNRESET);
    if (count <= 0) return false;
    stream_.setPosition(stream_.getPosition() + static_cast<int>(count));
    stream_.flip();
    while (const auto frame = Message::cut(stream_))
        inbox_.emplace_back(frame->id(), decode(*frame));
    stream_.compact();
    return true;
}

} // namespace orvane::test
