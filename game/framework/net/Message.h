#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class ByteBuffer;

// One frame of the game-server protocol, byte for byte as on the wire:
// magic (5), serial (4), body length + 4 (4), message id (4), body.
// The serial numbers a request, so that the server applies a request that comes again only once; 0 is none.
// It has one owner at a time: the request cache, a socket's queue, or the step that handles it.
class Message {
public:
    static constexpr int kHeaderSize = 17;
    static constexpr int kMaxFrameSize = 65536;

    // What the unread bytes of a stream begin with.
    enum class Next { Incomplete, Frame, Broken };

    static std::unique_ptr<Message> createMessage(const char* body, int length, int id, std::uint32_t serial = 0);

    // Looks at a flipped buffer. Broken: the length field is below 4, or names a body that no buffer holds.
    // A frame with an empty body counts as incomplete until one more byte follows it.
    static Next peek(const ByteBuffer& stream);
    // Takes the next frame out of the buffer; null unless peek() gives Frame.
    static std::unique_ptr<Message> cut(ByteBuffer& stream);

    explicit Message(std::string frame) : frame_(std::move(frame)) {}
    std::unique_ptr<Message> clone() const { return std::make_unique<Message>(*this); }

    int id() const;
    std::uint32_t serial() const;
    std::string_view body() const { return std::string_view(frame_).substr(kHeaderSize); }
    // The whole frame, header included.
    const char* data() const { return frame_.data(); }
    int datalength() const { return static_cast<int>(frame_.size()); }

private:
    std::string frame_;
};

} // namespace orvane
