/*
 * Computes MD5 over data that may arrive in pieces of differing length. Update gathers bytes in a
 * 64-byte block and has Transform mix each full block into the four state words; Final pads the
 * message, appends its length and prints the state. Padding runs through Update and changes the
 * state, so an object serves for one digest.
 */
#include "game/framework/utils/MD5Checksum.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>

namespace orvane {
namespace {

constexpr int kSteps = 64;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The RFC defines the step constants as the integer part of 2^32 * |sin(step + 1)|.
std::array<std::uint32_t, kSteps> makeSines() {
    std::array<std::uint32_t, kSteps> sines;
    for (int step = 0; step < kSteps; ++step)
        sines[step] = static_cast<std::uint32_t>(std::ldexp(std::abs(std::sin(step + 1.0)), 32));
    return sines;
}

std::uint32_t littleEndianWord(const unsigned char* block, int index) {
    const unsigned char* bytes = block + 4 * (index % 16);
    // The top byte is widened to unsigned first, since shifting it by 24 as an int could reach the
    // sign bit.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

} // namespace

std::string MD5Checksum::GetMD5(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    MD5Checksum checksum;
    char chunk[1024];
    // The last, short read fails but still delivers bytes, so the loop goes by gcount: 2500 bytes
    // arrive as 1024, 1024 and 452.
    while (file.read(chunk, sizeof chunk).gcount() > 0)
        checksum.Update(reinterpret_cast<const unsigned char*>(chunk), static_cast<unsigned>(file.gcount()));
    return checksum.Final();
}

std::string MD5Checksum::GetMD5OfString(std::string_view text) {
    MD5Checksum checksum;
    checksum.Update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
    return checksum.Final();
}

void MD5Checksum::Update(const unsigned char* data, unsigned length) {
    while (length > 0) {
        const unsigned filled = byteCount_ % kBlockSize;
        const unsigned taken = std::min(length, kBlockSize - filled);
        std::copy_n(data, taken, block_.begin() + filled);
        data += taken;
        length -= taken;
        byteCount_ += taken;
        if (filled + taken == kBlockSize) Transform(block_.data());
    }
}

std::string MD5Checksum::Final() {
    // The length is saved before padding, because Update goes on counting.
    unsigned char bitCount[8];
    for (unsigned i = 0; i < sizeof bitCount; ++i)
        bitCount[i] = static_cast<unsigned char>(byteCount_ * 8 >> 8 * i);
    constexpr unsigned char kPadding[kBlockSize] = {0x80};
    // Fills up to 8 bytes short of a block: after 3 bytes it adds 53, making 56; after 56 it adds
    // a full 64, making 120.
    Update(kPadding, kBlockSize - (byteCount_ + sizeof bitCount) % kBlockSize);
    Update(bitCount, sizeof bitCount);

    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string digest;
    for (const std::uint32_t word : state_) {
        for (int shift = 0; shift < 32; shift += 8) {
            digest += kHexDigits[word >> (shift + 4) & 0xF];
            digest += kHexDigits[word >> shift & 0xF];
        }
    }
    return digest;
}

void MD5Checksum::Transform(const unsigned char* block) {
    static const auto sines = makeSines();
    auto [a, b, c, d] = state_;
    for (int step = 0; step < kSteps; ++step) {
        const int round = step / 16;
        std::uint32_t mixed = a + sines[step];
        switch (round) {
        case 0: mixed += ((b & c) | (~b & d)) + littleEndianWord(block, step); break;
        case 1: mixed += ((d & b) | (~d & c)) + littleEndianWord(block, 5 * step + 1); break;
        case 2: mixed += (b ^ c ^ d) + littleEndianWord(block, 3 * step + 5); break;
        default: mixed += (c ^ (b | ~d)) + littleEndianWord(block, 7 * step); break;
        }
        // The order matters: each variable is read before it is overwritten, and b still holds its
        // old value when the rotated sum is added.
        a = d;
        d = c;
        c = b;
        b += std::rotl(mixed, kRotations[round][step % 4]);
    }
    state_ = {state_[0] + a, state_[1] + b, state_[2] + c, state_[3] + d};
}

} // namespace orvane
