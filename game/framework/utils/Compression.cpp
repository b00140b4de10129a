#include "game/framework/utils/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

namespace orvane {
namespace {

constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr std::size_t kMaxInflatedSize = 16 << 20;

} // namespace

std::string deflateBytes(std::string_view bytes) {
    uLongf size = compressBound(bytes.size());
    std::string stream(size, '\0');
    const int status = compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
                                 reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_SPEED);
    stream.resize(status == Z_OK ? size : 0);
    return stream;
}

std::string inflateBytes(std::string_view stream) {
    z_stream inflater{};
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit2(&inflater, kZlibOrGzipWindow) != Z_OK) return {};

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() < kMaxInflatedSize) {
        char chunk[8192];
        inflater.next_out = reinterpret_cast<Bytef*>(chunk);
        inflater.avail_out = sizeof chunk;
        status = inflate(&inflater, Z_NO_FLUSH);
        bytes.append(chunk, sizeof chunk - inflater.avail_out);
    }
    inflateEnd(&inflater);
    return status == Z_STREAM_END ? bytes : std::string();
}

} // namespace orvane
