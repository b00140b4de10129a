/*
 * Moves bytes, texts and big-endian numbers in and out of a fixed array through one cursor that
 * writing and reading share. The usual round is to write, flip, read, and then compact or clear
 * before writing again. Writes are checked against the capacity and number reads against the
 * limit, so without flip a read would start behind the data just written. The typed methods of the
 * header end in putBigEndian and getBigEndian, except for texts, which carry a 16-bit length.
 */
#include "game/framework/net/ByteBuffer.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace orvane {
namespace {

constexpr int kIntSize = sizeof(std::int32_t);
constexpr int kTextLengthSize = sizeof(std::int16_t);

std::uint64_t loadBigEndian(const char* bytes, int size) {
    std::uint64_t value = 0;
    // The cast to unsigned keeps a byte such as 0x80 from spreading its sign over the higher bits.
    // Bytes 01 02 give 1 * 256 + 2 = 258.
    for (int i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

void storeBigEndian(char* bytes, std::uint64_t value, int size) {
    // Fills from the last byte backwards, lowest bits first. Bits beyond the size are dropped, so
    // a 16-bit -2 is stored as FF FE.
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes[i] = static_cast<char>(value);
}

} // namespace

ByteBuffer::ByteBuffer(int capacity) : bytes_(capacity), limit_(capacity) {}

// Copies the source and is ready for reading at once, with the limit at its end.
ByteBuffer::ByteBuffer(const char* source, int offset, int length)
    : bytes_(source + offset, source + offset + length), limit_(length) {}

// After 10 bytes are written, the position returns to 0 and the limit becomes 10, so reads stop
// where the writing did.
void ByteBuffer::flip() {
    limit_ = position_;
    position_ = 0;
}

// Keeps the unread bytes for the next round: with position 6 and limit 10, four bytes move to the
// front and writing goes on at 4.
void ByteBuffer::compact() {
    if (position_ > 0) std::copy(bytes_.begin() + position_, bytes_.begin() + limit_, bytes_.begin());
    // remaining() still needs the old limit, so this comes before the limit is reset.
    position_ = remaining();
    limit_ = getCapacity();
}

void ByteBuffer::clear() {
    position_ = 0;
    limit_ = getCapacity();
}

int ByteBuffer::put(const char* source, int offset, int length) {
    // Comparing with the free space avoids a sum that could overflow for a huge length.
    if (length < 0 || length > getCapacity() - position_) return position_;
    std::copy_n(source + offset, length, bytes_.begin() + position_);
    return position_ += length;
}

void ByteBuffer::get(char* target, int targetOffset, int length) {
    if (length < 0) return;
    if (length > remaining()) {
        // The target is zeroed so that the caller does not see stale bytes; the cursor stays.
        std::fill_n(target + targetOffset, length, '\0');
        return;
    }
    std::copy_n(bytes_.begin() + position_, length, target + targetOffset);
    position_ += length;
}

int ByteBuffer::getLength(int offset) const {
    // Returns 0 when fewer than four bytes lie at the offset, which looks the same as a stored 0.
    return offset + kIntSize <= remaining() ? bytesToInt(bytes_.data() + position_ + offset) : 0;
}

int ByteBuffer::bytesToInt(const char* bytes) {
    return static_cast<int>(loadBigEndian(bytes, kIntSize));
}

std::array<char, 4> ByteBuffer::intToByte(int value) {
    std::array<char, kIntSize> bytes;
    storeBigEndian(bytes.data(), static_cast<std::uint32_t>(value), kIntSize);
    return bytes;
}

void ByteBuffer::putFloat(float value) {
    // The bit pattern is sent, not a rounded number: 1.0f becomes 3F 80 00 00.
    putInt(std::bit_cast<std::int32_t>(value));
}

float ByteBuffer::getFloat() {
    return std::bit_cast<float>(getInt());
}

void ByteBuffer::putUTF(const std::string& text) {
    // The length travels as a signed 16-bit number, so a text over 32767 bytes is not written at
    // all.
    if (text.size() > std::numeric_limits<std::int16_t>::max()) return;
    const auto length = static_cast<std::int16_t>(text.size());
    // Length and bytes are checked together; otherwise a length could be written without its text.
    if (kTextLengthSize + length > getCapacity() - position_) return;
    putShort(length);
    put(text.data(), 0, length);
}

std::string ByteBuffer::getUTF() {
    const int start = position_;
    const int length = getShort();
    if (length <= 0) return {};
    if (length > remaining()) {
        // Steps back over the length too, so the whole text can be read again once more bytes have
        // arrived.
        position_ = start;
        return {};
    }
    std::string text(length, '\0');
    get(text.data(), length);
    return text;
}

std::string ByteBuffer::getLine() {
    const auto start = bytes_.begin() + position_;
    const auto end = std::find(start, bytes_.end(), '\n');
    // Without a line feed, end is the end of the array, and the minimum keeps the added 1 from
    // passing the capacity.
    position_ = std::min(static_cast<int>(end - bytes_.begin()) + 1, getCapacity());
    return {start, end};
}

void ByteBuffer::setIntAt(std::int32_t value, int index) {
    // The index counts from the start of the array and the cursor does not move, so a number can
    // be filled in behind it. An index that leaves no room for four bytes is ignored.
    if (index >= 0 && index <= getCapacity() - kIntSize) std::ranges::copy(intToByte(value), bytes_.begin() + index);
}

void ByteBuffer::putBigEndian(std::uint64_t value, int size) {
    if (size > getCapacity() - position_) return;
    storeBigEndian(bytes_.data() + position_, value, size);
    position_ += size;
}

std::uint64_t ByteBuffer::getBigEndian(int size) {
    if (size > remaining()) return 0;
    position_ += size;
    return loadBigEndian(bytes_.data() + position_ - size, size);
}

} // namespace orvane
