#include "game/framework/utils/TEACrypt.h"

namespace orvane {
namespace {

constexpr unsigned kBlockSize = 8;
constexpr unsigned kDelta = 0x9E3779B9;

unsigned wordAt(const char* bytes) {
    return TEACrypt::charToUint32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool isWellFormed(const char* data, unsigned length) {
    if (length % kBlockSize != 1) return false;
    const auto tail = static_cast<unsigned char>(data[0]);
    return tail == 0 || (tail < kBlockSize && length > 1);
}

} // namespace

void TEACrypt::encrypt(const char* text, unsigned length) {
    const unsigned tail = length % kBlockSize;
    buffer_.assign(1, static_cast<char>(tail));
    buffer_.append(text, length);
    if (tail > 0) buffer_.append(kBlockSize - tail, '\0');
    for (std::size_t at = 1; at < buffer_.size(); at += kBlockSize)
        encrypt(&buffer_[at]);
}

bool TEACrypt::decrypt(const char* data, unsigned length) {
    buffer_.clear();
    if (!isWellFormed(data, length)) return false;
    buffer_.assign(data + 1, length - 1);
    for (std::size_t at = 0; at < buffer_.size(); at += kBlockSize)
        decrypt(&buffer_[at]);
    if (const unsigned tail = data[0]; tail > 0) buffer_.resize(buffer_.size() - kBlockSize + tail);
    return true;
}

void TEACrypt::encrypt(char* block) const {
    unsigned words[] = {wordAt(block), wordAt(block + 4)};
    encrypt(words, key_.data());
    uint32ToChar(words[0], words[1], block);
}

void TEACrypt::decrypt(char* block) const {
    unsigned words[] = {wordAt(block), wordAt(block + 4)};
    decrypt(words, key_.data());
    uint32ToChar(words[0], words[1], block);
}

void TEACrypt::encrypt(unsigned int words[2], const unsigned int key[4]) const {
    unsigned y = words[0], z = words[1], sum = 0;
    for (int cycle = 0; cycle < loop_; ++cycle) {
        sum += kDelta;
        y += ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        z += ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
    }
    words[0] = y;
    words[1] = z;
}

void TEACrypt::decrypt(unsigned int words[2], const unsigned int key[4]) const {
    unsigned y = words[0], z = words[1], sum = kDelta * loop_;
    for (int cycle = 0; cycle < loop_; ++cycle) {
        z -= ((y << 4) + key[2]) ^ (y + sum) ^ ((y >> 5) + key[3]);
        y -= ((z << 4) + key[0]) ^ (z + sum) ^ ((z >> 5) + key[1]);
        sum -= kDelta;
    }
    words[0] = y;
    words[1] = z;
}

unsigned int TEACrypt::charToUint32(char a, char b, char c, char d) {
    return (a & 0xFFu) << 24 | (b & 0xFFu) << 16 | (c & 0xFFu) << 8 | (d & 0xFFu);
}

void TEACrypt::uint32ToChar(unsigned int y, unsigned int z, char* out) {
    for (int i = 0; i < 4; ++i) {
        const int shift = 24 - 8 * i;
        out[i] = static_cast<char>(y >> shift);
        out[i + 4] = static_cast<char>(z >> shift);
    }
}

} // namespace orvane
