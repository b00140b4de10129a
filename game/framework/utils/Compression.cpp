/*
 * Compresses to zlib streams and expands zlib or gzip streams, wholly in memory. Compression
 * borrows a ready deflater from a pool shared by all threads, runs it outside the pool's lock and
 * hands it back. Expansion sets up its own inflater each time and grows the result chunk by chunk.
 * Both directions report failure as an empty string.
 */
#include "game/framework/utils/Compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>
#include <mutex>
#include <vector>

namespace orvane {
namespace {

// Adding 32 to the window bits makes zlib detect a zlib or gzip header by itself.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;
constexpr std::size_t kMaxInflatedSize = 16 << 20;

// Setting a deflater up costs ten times what a short message's compression does, so they are kept for reuse.
class Deflater {
public:
    Deflater() { isReady_ = deflateInit(&stream_, Z_BEST_SPEED) == Z_OK; }
    ~Deflater() {
        if (isReady_) deflateEnd(&stream_);
    }
    // zlib's state refers back to its z_stream and is freed by deflateEnd, so a deflater must
    // neither be copied nor change address.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    // Empty when it fails.
    std::string deflate(std::string_view bytes) {
        if (!isReady_ || deflateReset(&stream_) != Z_OK) return {};
        // deflateBound gives room for the worst case, so a single Z_FINISH call can complete the
        // stream; any other status yields an empty string.
        std::string stream(deflateBound(&stream_, bytes.size()), '\0');
        stream_.next_in = reinterpret_cast<const Bytef*>(bytes.data());
        stream_.avail_in = static_cast<uInt>(bytes.size());
        stream_.next_out = reinterpret_cast<Bytef*>(stream.data());
        stream_.avail_out = static_cast<uInt>(stream.size());
        const int status = ::deflate(&stream_, Z_FINISH);
        stream.resize(status == Z_STREAM_END ? stream_.total_out : 0);
        return stream;
    }

private:
    z_stream stream_{};
    bool isReady_ = false;
};

// The deflaters that no thread is using; there are never more than the threads that compress at once.
class DeflaterPool {
public:
    std::unique_ptr<Deflater> take() {
        const std::lock_guard lock(mutex_);
        if (idle_.empty()) return std::make_unique<Deflater>();
        std::unique_ptr<Deflater> deflater = std::move(idle_.back());
        idle_.pop_back();
        return deflater;
    }

    void giveBack(std::unique_ptr<Deflater> deflater) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(deflater));
    }

private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<Deflater>> idle_;
};

} // namespace

std::string deflateBytes(std::string_view bytes) {
    static DeflaterPool pool;
    std::unique_ptr<Deflater> deflater = pool.take();
    std::string stream = deflater->deflate(bytes);
    pool.giveBack(std::move(deflater));
    return stream;
}

std::string inflateBytes(std::string_view stream) {
    z_stream inflater{};
    inflater.next_in = reinterpret_cast<const Bytef*>(stream.data());
    inflater.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit2(&inflater, kZlibOrGzipWindow) != Z_OK) return {};

    std::string bytes;
    int status = Z_OK;
    // Input that is cut short ends the loop with Z_BUF_ERROR, and reaching 16 MiB unfinished
    // leaves the status at Z_OK; either way the partial bytes are dropped below.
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
