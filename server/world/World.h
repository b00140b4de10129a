#pragma once

#include "game/framework/data/Settings.h"
#include "server/storage/Database.h"
#include "server/storage/RecordStore.h"
#include "server/transport/FrameCodec.h"
#include "server/transport/Peer.h"
#include "server/world/Clock.h"
#include "server/world/Random.h"
#include "server/world/Rules.h"
#include "server/world/Tables.h"

namespace orvane::server {

class Player;
struct ServerOptions;

// Everything the rules act on: the players and their records, the tables, the time, and who is online.
// The Server owns it, and it lives and is used on the server's thread only.
class World {
public:
    World(const ServerOptions& options, Rules rules);
    ~World();

    const Settings& settings() const { return settings_; }
    const Clock& clock() const { return *clock_; }
    const Rules& rules() const { return rules_; }
    Tables& tables() { return tables_; }
    Random& random() { return random_; }
    Database& database() { return database_; }
    RecordStore& records() { return records_; }

    // Records that belong to no one player, such as a ladder.
    template <class T>
    const T& get() {
        return records_.get<T>(kNobody);
    }
    template <class T>
    T& edit() {
        return records_.edit<T>(kNobody);
    }

    // These know only players who have chosen their hero. Lists ascend by id.
    std::optional<Player> findPlayer(int id);
    std::vector<Player> players();
    std::vector<Player> onlinePlayers();

    bool isOnline(int playerId) const { return peers_.contains(playerId); }
    // Makes the peer the player's connection, and closes the one it replaces.
    void connect(int playerId, Peer& peer);
    void disconnect(Peer& peer);

    // All that the work changes is stored, and then its messages go out; if it throws, neither happens.
    void transact(const std::function<void()>& work);
    // Inside a transaction: a body as it stands, to one player or to all who are online.
    void send(int playerId, int messageId, const Json::Value& body);
    void broadcast(int messageId, const Json::Value& body);
    // Inside a transaction: goes out ahead of its pushes.
    void reply(Peer& peer, int messageId, const Json::Value& body);
    // A frame for send(), made once for many players who are to hear the same.
    std::string encode(int messageId, const Json::Value& body) { return codec_.encode(messageId, body); }
    // Inside a transaction: a frame of encode(), to one player.
    void sendFrame(int playerId, std::string frame);

    // Between transactions: starts the world's new day, if there is one. Each player's follows with the next request
    // that serves them (Player::startDay).
    void startDay();

private:
    static constexpr int kNobody = 0;

    struct Outgoing {
        Peer* peer;
        std::string frame;
    };

    Settings settings_;
    std::shared_ptr<const Clock> clock_;
    Rules rules_;
    Tables tables_;
    Random random_;
    Database database_;
    RecordStore records_{database_};
    FrameCodec codec_;
    std::map<int, Peer*> peers_; // a peer takes itself off before it dies
    std::vector<Outgoing> outbox_;
    int startedDay_ = 0;
};

} // namespace orvane::server
