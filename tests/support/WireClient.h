#pragma once

#include "game/framework/net/ByteBuffer.h"
#include "game/framework/net/JsonObject.h"
#include "game/framework/net/MessageIds.h"
#include "tests/support/TestServer.h"

#include <deque>

namespace orvane::test {

// A reply's envelope: reply["level"] reads its "data".
struct WireReply {
    Json::Value body;

    bool ok() const { return body["result"] == 1; }
    // "result" 0 with a reason, as every refusal must be.
    bool refused() const { return body["result"] == 0 && !message().empty(); }
    std::string message() const { return body["msg"].asString(); }
    const Json::Value& data() const { return body["data"]; }
    const Json::Value& operator[](const char* key) const { return data()[key]; }
};

// The plain number of a {"value", "unit"} object.
double plainNumber(const Json::Value& bigNumber);

// The settlement of a won wave.
inline JsonObject wonWave(int stage, int wave) {
    return {{"guankaId", stage}, {"waveIndx", wave},  {"num", 0.0},       {"unit", ""},
            {"clickNum", 0},     {"clickCritNum", 0}, {"skillUserNum", 0}};
}

// A player without a game: speaks the servers' protocols over real sockets, and blocks for each answer. It tests the
// server, and is the other player in journeys. It throws when an answer does not come.
class WireClient {
public:
    WireClient(int httpPort, int gamePort);
    explicit WireClient(const TestServer& server) : WireClient(server.httpPort(), server.gamePort()) {}
    // Logged in and in the game.
    WireClient(const TestServer& server, const TestAccount& account);
    WireClient(const WireClient&) = delete;
    ~WireClient();

    // The central server. A successful sign-up or login leaves its id and token here.
    WireReply post(const std::string& name, const JsonObject& body) const;
    static JsonObject credentials(const std::string& account, const std::string& password);
    WireReply signUp(const std::string& account, const std::string& password);
    WireReply logIn(const std::string& account, const std::string& password);

    // The game server; connects when there is no connection.
    WireReply logInRole(int skin = 0);
    WireReply request(int messageId);
    WireReply request(int messageId, const JsonObject& body, std::uint32_t serial = 0);
    void sendText(int messageId, std::string_view text, std::uint32_t serial = 0);
    void sendBytes(std::string_view bytes);
    static std::string frame(int messageId, std::string_view text, std::uint32_t serial = 0);
    // The oldest unread message with this id.
    WireReply await(int messageId);
    // Every message with this id that the server has sent so far and that has not been read.
    std::vector<WireReply> received(int messageId);
    // Reads until the server closes the connection; false if it keeps it open.
    bool awaitClose();
    void disconnect();

    std::string localAddress; // the loopback address to call from; empty: 127.0.0.1
    int userId = 0;
    std::string token;
    Json::Value payload; // the "data" of the last role login

private:
    WireReply remember(WireReply reply);
    bool readMore();

    int httpPort_;
    int gamePort_;
    int socket_ = -1;
    bool closedByServer_ = false;
    ByteBuffer stream_;
    std::deque<std::pair<int, WireReply>> inbox_;
};

} // namespace orvane::test
