#pragma once

#include "server/transport/FrameCodec.h"
#include "server/world/ReplyLog.h"

namespace orvane::server {

class Peer;
class Request;
class World;

// Decides what each frame of a game connection means: a heartbeat, a role login, or a request of the player who
// is logged in there, which it runs as one transaction and answers under the same id. A numbered request that was
// applied before gets its first reply again. The Server owns it.
class Dispatcher {
public:
    explicit Dispatcher(World& world);

    void onFrame(Peer& peer, const Message& frame);
    void onClosed(Peer& peer);

private:
    void answerHeartbeat(Peer& peer);
    void logIn(Peer& peer, Request request);
    void serve(Peer& peer, const Message& frame, Request request);

    World& world_;
    FrameCodec codec_;
    ReplyLog replies_;
};

} // namespace orvane::server
