/*
 * Builds frames for sending and cuts them out of received bytes. createMessage() writes the header
 * fields in the order of the offsets below; peek() reads the length field to tell whether a frame
 * is complete, and cut() takes it only then, so a partial frame stays in the buffer until the rest
 * arrives.
 */
#include "game/framework/net/Message.h"

#include "game/framework/net/ByteBuffer.h"

namespace orvane {
namespace {

constexpr std::string_view kMagic{"\x4E\x25\x26\x30\x09", 5};
constexpr int kSerialOffset = 5;
constexpr int kLengthOffset = 9;
constexpr int kIdOffset = 13;
constexpr int kIdSize = 4; // the length field counts the id with the body

void appendInt(std::string& frame, int value) {
    const auto bytes = ByteBuffer::intToByte(value);
    frame.append(bytes.data(), bytes.size());
}

std::int64_t nextBodySize(const ByteBuffer& stream) {
    // Widened as unsigned before the subtraction, so a field of 0 gives -4, which peek() calls
    // broken, and a huge one stays positive.
    return std::int64_t{static_cast<std::uint32_t>(stream.getLength(kLengthOffset))} - kIdSize;
}

} // namespace

std::unique_ptr<Message> Message::createMessage(const char* body, int length, int id, std::uint32_t serial) {
    std::string frame;
    frame.reserve(kHeaderSize + length);
    frame = kMagic;
    appendInt(frame, static_cast<int>(serial));
    // A body of 10 bytes is written as 14, and the whole frame is 27 bytes long.
    appendInt(frame, length + kIdSize);
    appendInt(frame, id);
    frame.append(body, length);
    return std::make_unique<Message>(std::move(frame));
}

Message::Next Message::peek(const ByteBuffer& stream) {
    if (stream.remaining() <= kHeaderSize) return Next::Incomplete;
    const std::int64_t bodySize = nextBodySize(stream);
    if (bodySize < 0 || bodySize > kMaxFrameSize) return Next::Broken;
    return kHeaderSize + bodySize <= stream.remaining() ? Next::Frame : Next::Incomplete;
}

std::unique_ptr<Message> Message::cut(ByteBuffer& stream) {
    if (peek(stream) != Next::Frame) return nullptr;
    std::string frame(kHeaderSize + nextBodySize(stream), '\0');
    stream.get(frame.data(), static_cast<int>(frame.size()));
    return std::make_unique<Message>(std::move(frame));
}

int Message::id() const {
    return ByteBuffer::bytesToInt(data() + kIdOffset);
}

std::uint32_t Message::serial() const {
    return static_cast<std::uint32_t>(ByteBuffer::bytesToInt(data() + kSerialOffset));
}

} // namespace orvane
