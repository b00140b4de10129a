/*
 * Turns JSON into a compressed, enciphered frame, and a request's body back into JSON. Both
 * directions leave their result in the one cipher_, so calls on the same codec must not overlap.
 */
#include "server/transport/FrameCodec.h"

#include "game/framework/net/Message.h"
#include "game/framework/utils/Compression.h"
#include "game/framework/utils/JsonText.h"

#include <stdexcept>

namespace orvane::server {

std::string FrameCodec::encode(int messageId, const Json::Value& body) {
    const std::string stream = deflateBytes(writeJson(body));
    cipher_.encrypt(stream.data(), static_cast<unsigned>(stream.size()));
    const auto frame = Message::createMessage(cipher_.getBuffer(), cipher_.getBufferSize(), messageId);
    // The limit applies to the finished frame, so it can only be checked after compressing and
    // enciphering.
    if (frame->datalength() > Message::kMaxFrameSize)
        throw std::length_error("message " + std::to_string(messageId) + " does not fit in a frame");
    return std::string(frame->data(), frame->datalength());
}

std::optional<Json::Value> FrameCodec::decode(const Message& request) {
    const std::string_view body = request.body();
    if (!cipher_.decrypt(body.data(), static_cast<unsigned>(body.size()))) return std::nullopt;
    return cipher_.result().empty() ? Json::Value() : parseJson(cipher_.result());
}

} // namespace orvane::server
