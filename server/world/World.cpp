/*
 * Runs work on the game's state as one transaction, and tracks which connection speaks for which
 * player. Inside transact, the work edits records and queues messages; the edits are written and
 * committed first, and only then do the queued frames leave. A failure discards edits and messages
 * together. The world's daily reset takes the same path, at start-up and whenever startDay finds a
 * new date.
 */
#include "server/world/World.h"

#include "game/framework/utils/UnitBase.h"
#include "server/Server.h"
#include "server/storage/Backups.h"
#include "server/world/Envelope.h"
#include "server/world/Player.h"

namespace orvane::server {
namespace {

// Stored as a record, so a restart on the same day does not run the world's reset again.
struct Calendar {
    static constexpr std::string_view kKey = "calendar";
    int lastDay = 0;
    void fields(auto& field) { field("lastDay", lastDay); }
};

} // namespace

World::World(const ServerOptions& options, Rules rules)
    : settings_(options.settings), clock_(options.clock), rules_(std::move(rules)),
      tables_(options.assetsDirectory, settings_.teaKey), random_(options.randomSeed.value_or(std::random_device{}())),
      database_(worldDatabasePath(options.dataDirectory)), codec_(settings_.teaKey) {
    UnitBase::getInstance()->initData(tables_["UNIT"]);
    startDay();
}

World::~World() = default;

std::optional<Player> World::findPlayer(int id) {
    // Asking the database first keeps made-up ids out of the record cache.
    if (database_.run("SELECT 1 FROM nicknames WHERE player = ?", {id}).empty()) return std::nullopt;
    const Player player(*this, id);
    return player.hasHero() ? std::optional(player) : std::nullopt;
}

std::vector<Player> World::players() {
    std::vector<Player> players;
    for (const Database::Row& row : database_.run("SELECT player FROM nicknames ORDER BY player"))
        if (const Player player(*this, std::stoi(row[0])); player.hasHero()) players.push_back(player);
    return players;
}

std::vector<Player> World::onlinePlayers() {
    std::vector<Player> players;
    for (const auto& [id, peer] : peers_)
        if (const Player player(*this, id); player.hasHero()) players.push_back(player);
    return players;
}

void World::connect(int playerId, Peer& peer) {
    // Must come first: a peer that logs in again under its own id would otherwise find itself as
    // the replaced one and be closed.
    disconnect(peer);
    if (Peer* replaced = std::exchange(peers_[playerId], &peer)) {
        // Clearing the id before closing keeps a later disconnect of the old connection from
        // removing the new one's entry.
        replaced->playerId = Peer::kAnonymous;
        replaced->close();
    }
    peer.playerId = playerId;
}

void World::disconnect(Peer& peer) {
    peers_.erase(std::exchange(peer.playerId, Peer::kAnonymous));
}

void World::transact(const std::function<void()>& work) {
    try {
        database_.begin();
        work();
        records_.writeEdits();
        database_.commit();
    } catch (...) {
        database_.rollBack();
        records_.dropEdits();
        outbox_.clear();
        throw;
    }
    records_.keepEdits();
    for (Outgoing& message : std::exchange(outbox_, {}))
        message.peer->send(std::move(message.frame));
}

void World::send(int playerId, int messageId, const Json::Value& body) {
    if (isOnline(playerId)) outbox_.push_back({peers_.at(playerId), codec_.encode(messageId, body)});
}

void World::sendFrame(int playerId, std::string frame) {
    if (isOnline(playerId)) outbox_.push_back({peers_.at(playerId), std::move(frame)});
}

void World::broadcast(int messageId, const Json::Value& body) {
    // Encoded once for all; onlinePlayers leaves out those who have no hero yet.
    const std::string frame = codec_.encode(messageId, body);
    for (const Player& player : onlinePlayers())
        outbox_.push_back({peers_.at(player.id()), frame});
}

void World::reply(Peer& peer, int messageId, const Json::Value& body) {
    // At the front, so when a handler has pushed A and B, its reply R still leaves first: R, A, B.
    outbox_.insert(outbox_.begin(), {&peer, codec_.encode(messageId, body)});
}

void World::startDay() {
    const int today = clock_->today();
    // Marked before the reset runs, so one that fails is not tried again on every call that day.
    if (std::exchange(startedDay_, today) == today) return;

    // A player's own day starts with the next request that serves them, so midnight costs only this.
    refusalOf("the daily reset", [&] {
        transact([&] {
            // With >=, a clock set back does not repeat a day. The new lastDay is dropped along
            // with the hook's edits if the hook throws.
            if (get<Calendar>().lastDay >= today) return;
            edit<Calendar>().lastDay = today;
            rules_.worldNewDay(*this);
        });
    });
}

} // namespace orvane::server
