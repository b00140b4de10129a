/*
 * Sorts the frames of a game connection and answers them through the world. onFrame drops what an
 * anonymous peer may not ask yet, starts the day, then answers a heartbeat from its id alone or
 * decodes the body for logIn or serve. logIn ties a player and a session to the connection, and
 * serve relies on both to find earlier replies and to run the route's handler. Fresh successes are
 * answered from inside their transaction, while a refusal is caught around the work and sent at
 * the end.
 */
#include "server/Dispatcher.h"

#include "game/framework/net/Message.h"
#include "game/framework/net/MessageIds.h"
#include "server/accounts/RoleLogin.h"
#include "server/world/Envelope.h"
#include "server/world/Player.h"
#include "server/world/Refusal.h"

namespace orvane::server {
namespace {

// Coarse enough that most requests write nothing for it.
constexpr Seconds kPresenceStep = 15;

void notePresence(Player player) {
    // With lastSeen at 100, a request at 114 writes nothing and one at 115 stores 115.
    if (player.now() - player.get<Profile>().lastSeen >= kPresenceStep) player.edit<Profile>().lastSeen = player.now();
}

} // namespace

Dispatcher::Dispatcher(World& world) : world_(world), codec_(world.settings().teaKey), replies_(world.database()) {}

void Dispatcher::onFrame(Peer& peer, const Message& frame) {
    const int id = frame.id();
    // Left unanswered, a request stays in the game's cache and comes again after the role login.
    if (peer.playerId == Peer::kAnonymous && id != msg::Heartbeat && id != msg::RoleLogin) return;

    const auto refused = refusalOf("request " + std::to_string(id), [&] {
        world_.startDay();
        if (id == msg::Heartbeat) return answerHeartbeat(peer);
        const auto body = codec_.decode(frame);
        require(body.has_value(), "请求格式错误");
        id == msg::RoleLogin ? logIn(peer, Request(*body)) : serve(peer, frame, Request(*body));
    });
    if (refused) peer.send(codec_.encode(id, *refused));
}

void Dispatcher::onClosed(Peer& peer) {
    world_.disconnect(peer);
}

void Dispatcher::answerHeartbeat(Peer& peer) {
    world_.transact([&] {
        if (peer.playerId != Peer::kAnonymous) {
            Player player(world_, peer.playerId);
            notePresence(player);
            player.startDay(); // so that an idle game, too, hears of the new day within a heartbeat
        }
        world_.reply(peer, msg::Heartbeat, success({}));
    });
}

void Dispatcher::logIn(Peer& peer, Request request) {
    RoleLogin login;
    world_.transact([&] {
        login = logInRole(world_, request);
        world_.reply(peer, msg::RoleLogin, success(login.data.value()));
    });
    // Choosing the first hero repeats the login on the same connection, where nothing was lost.
    const bool isNewConnection = peer.playerId != login.playerId;
    // The peer takes its player and session only after the transaction, so a refused login leaves
    // them as they were. The comparison above must come first, while peer.playerId still holds the
    // old value.
    world_.connect(login.playerId, peer);
    peer.session = login.session;
    if (isNewConnection && login.isRepeat) peer.send(codec_.encode(msg::ResendRequests, success({})));
}

void Dispatcher::serve(Peer& peer, const Message& frame, Request request) {
    const int messageId = frame.id();
    const std::uint32_t serial = frame.serial();
    if (serial != 0) {
        // The session is part of the key, so a serial used again under another login finds no old
        // reply. Looking before the transaction keeps a repeated request from running its handler
        // twice.
        if (const auto reply = replies_.find(peer.playerId, peer.session, serial, messageId))
            return peer.send(codec_.encode(messageId, *reply));
    }

    const auto route = world_.rules().routes.find(messageId);
    require(route != world_.rules().routes.end(), "该功能暂未开放");
    world_.transact([&] {
        Player player(world_, peer.playerId);
        require(player.hasHero() || !route->second.needsHero, "请先创建角色");
        notePresence(player);
        player.startDay();
        const Json::Value reply = success(route->second.handler(player, request).value());
        // Kept in the handler's own transaction, so the reply and the changes it reports are
        // stored together.
        if (serial != 0) replies_.keep(player.id(), peer.session, serial, messageId, reply);
        world_.reply(peer, messageId, reply);
    });
}

} // namespace orvane::server
