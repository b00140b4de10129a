#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// MD5 (RFC 1321), for request signatures and download checks. Digests are 32 lower-case hexadecimal digits.
class MD5Checksum {
public:
    // The digest of a file; empty when it cannot be opened.
    static std::string GetMD5(const std::string& path);
    static std::string GetMD5OfString(std::string_view text);

    void Update(const unsigned char* data, unsigned length);
    std::string Final();

private:
    static constexpr unsigned kBlockSize = 64;

    void Transform(const unsigned char* block);

    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::uint64_t byteCount_ = 0;
    std::array<unsigned char, kBlockSize> block_{};
};

} // namespace orvane
