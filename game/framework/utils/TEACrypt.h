#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvane {

using TeaKey = std::array<unsigned int, 4>;

// The Tiny Encryption Algorithm in the buffer format of the protocol and the tables: one byte holding the
// plaintext's length mod 8, then the enciphered 8-byte blocks, the last one padded with zeros.
// An instance keeps its last result, so it belongs to one thread.
class TEACrypt {
public:
    TEACrypt() = default;
    explicit TEACrypt(const TeaKey& key) : key_(key) {}

    void setKey(const unsigned int key[4]) { key_ = {key[0], key[1], key[2], key[3]}; }
    void setLoop(int cycles) { loop_ = cycles; }

    void encrypt(const char* text, unsigned length);
    // A malformed buffer gives false and an empty result.
    bool decrypt(const char* data, unsigned length);

    // The last result, followed by a zero byte; valid until the next encrypt, decrypt or clear.
    const char* getBuffer() const { return buffer_.c_str(); }
    int getBufferSize() const { return static_cast<int>(buffer_.size()); }
    std::string_view result() const { return buffer_; }
    void clear() { std::string().swap(buffer_); }

    // One 8-byte block, in place.
    void encrypt(char* block) const;
    void decrypt(char* block) const;
    void encrypt(unsigned int words[2], const unsigned int key[4]) const;
    void decrypt(unsigned int words[2], const unsigned int key[4]) const;

    static unsigned int charToUint32(char a, char b, char c, char d);
    static void uint32ToChar(unsigned int y, unsigned int z, char* out);

private:
    TeaKey key_{};
    std::string buffer_;
    int loop_ = 32;
};

} // namespace orvane
