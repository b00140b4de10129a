#pragma once

#include "game/framework/utils/TEACrypt.h"

#include <json/value.h>

#include <optional>

namespace orvane {
class Message;
}

namespace orvane::server {

// The server's side of frame bodies: requests arrive as TEA(JSON), everything leaves as TEA(zlib(JSON)).
class FrameCodec {
public:
    explicit FrameCodec(const TeaKey& key) : cipher_(key) {}

    // The whole frame. Throws if the game's receive buffer could not hold it.
    std::string encode(int messageId, const Json::Value& body);
    // Null for the empty text; nothing when the body is not enciphered JSON.
    std::optional<Json::Value> decode(const Message& request);

private:
    TEACrypt cipher_;
};

} // namespace orvane::server
