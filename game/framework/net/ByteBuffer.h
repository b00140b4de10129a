#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane {

// A fixed-capacity byte array with a cursor, in which sockets stage their bytes. Numbers are big-endian.
// Invariant: 0 <= position <= limit <= capacity. A write that does not fit and a read of more than is there
// leave the cursor where it is; the read yields zeros.
class ByteBuffer {
public:
    explicit ByteBuffer(int capacity);
    ByteBuffer(const char* source, int offset, int length);

    int remaining() const { return limit_ - position_; }
    int getPosition() const { return position_; }
    void setPosition(int position) { position_ = position; }
    int getLimit() const { return limit_; }
    int getCapacity() const { return static_cast<int>(bytes_.size()); }
    char* getBuffer() { return bytes_.data(); }
    const char* getBuffer() const { return bytes_.data(); }

    void flip();
    void compact();
    void clear();
    void reset() { clear(); }
    void rewind() { position_ = 0; }

    // Returns the position afterwards.
    int put(const char* source, int offset, int length);
    void get(char* target, int targetOffset, int length);
    void get(char* target, int length) { get(target, 0, length); }
    void getAsBytes(char* target) { get(target, 0, sizeof(std::int32_t)); }
    // The 32-bit value `offset` bytes past the position, which does not move.
    int getLength(int offset) const;
    // A copy of the bytes before the position.
    std::vector<char> toByteArray() const { return {bytes_.begin(), bytes_.begin() + position_}; }

    static int bytesToInt(const char* bytes);
    static std::array<char, 4> intToByte(int value);

    void put(int byte) { putByte(static_cast<std::int8_t>(byte)); }
    void putByte(std::int8_t value) { write(value); }
    void putBoolean(bool value) { write(value); }
    void putShort(std::int16_t value) { write(value); }
    void putInt(std::int32_t value) { write(value); }
    void putLong(std::int64_t value) { write(value); }
    void putFloat(float value);
    void putUTF(const std::string& text);
    void setIntAt(std::int32_t value, int index);

    std::int8_t get() { return getByte(); }
    std::int8_t getByte() { return read<std::int8_t>(); }
    bool getBoolean() { return read<bool>(); }
    std::int16_t getShort() { return read<std::int16_t>(); }
    std::int32_t getInt() { return read<std::int32_t>(); }
    std::int64_t getLong() { return read<std::int64_t>(); }
    float getFloat();
    std::string getUTF();
    // The bytes up to the next line feed, which is consumed.
    std::string getLine();

    // Arrays of integers, bools or texts: a 32-bit count, then the elements.
    template <class T>
    void putArray(const std::vector<T>& values) {
        putInt(static_cast<std::int32_t>(values.size()));
        for (const T& value : values)
            write(value);
    }
    template <class T>
    void getArray(std::vector<T>& values) {
        getArray(values, getInt());
    }
    template <class T>
    void getArray(std::vector<T>& values, int count) {
        values.clear();
        // Every element takes a byte at least, which bounds what a forged count can allocate.
        for (count = std::min(count, remaining()); count > 0; --count)
            values.push_back(read<T>());
    }

private:
    void putBigEndian(std::uint64_t value, int size);
    std::uint64_t getBigEndian(int size);

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_same_v<T, std::string>)
            putUTF(value);
        else
            putBigEndian(static_cast<std::uint64_t>(value), sizeof(T));
    }
    template <class T>
    T read() {
        if constexpr (std::is_same_v<T, std::string>)
            return getUTF();
        else
            return static_cast<T>(getBigEndian(sizeof(T)));
    }

    std::vector<char> bytes_;
    int position_ = 0;
    int limit_;
};

} // namespace orvane
