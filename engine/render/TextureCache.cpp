/*
 * Keeps one texture for each path and fills the cache either at once or through a worker thread.
 * The worker only decodes bitmaps; textures are made, and callbacks run, in `deliverReady`, which
 * the scheduler calls while requests are waiting. Requests are answered strictly from the front of
 * the list, so a slow picture holds back those behind it. A texture leaves the cache only when
 * nothing else refers to it.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Director.h"

#include <SDL_thread.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace engine {
namespace {

constexpr float kSweepSeconds = 300;
constexpr std::string_view kDeliverKey = "TextureCache::deliver";

// Runs on the calling thread for `load` and on the worker's for `loadAsync`.
std::optional<Bitmap> decode(std::string_view path) {
    const std::string fullPath = Files::fullPath(path);
    if (fullPath.empty()) return std::nullopt;
    auto bitmap = Bitmap::load(fullPath);
    if (!bitmap) reportMissing("readable picture", path);
    return bitmap;
}

} // namespace

// Decodes files on its own thread, in the order they are asked for.
class TextureCache::Worker {
public:
    std::future<std::optional<Bitmap>> decodeLater(std::string path) {
        const std::lock_guard lock(mutex_);
        // Waking the worker before the job is queued loses nothing: it needs the mutex to go on,
        // and that is held until the return value is ready.
        wake_.notify_one();
        return jobs_.emplace_back([path = std::move(path)] { return decode(path); }).get_future();
    }

private:
    void work(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        // When stopped, the wait still returns true if jobs are left. The second test makes the
        // worker quit then instead of decoding the rest of the queue.
        while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // Unlocked while decoding, so that `decodeLater` does not hold up the main thread for
            // a whole picture.
            lock.unlock();
            job();
            lock.lock();
        }
        SDL_TLSCleanup(); // SDL keeps a thread's last error, and frees it only for threads of its own
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::packaged_task<std::optional<Bitmap>()>> jobs_;
    // Must stay the last member: the thread starts once the mutex and queue exist, and is stopped
    // and joined before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

struct TextureCache::Request {
    std::string path;
    std::function<void(Texture*)> done;
    // Held from the start when the picture was cached; otherwise `decoded` brings it.
    RefPtr<Texture> cached;
    std::future<std::optional<Bitmap>> decoded;

    // Asks without waiting. `cached` is tested first because its request has no valid future to
    // ask.
    bool isReady() const { return cached || decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    // The scheduled callback holds `this` and must not outlive it.
    Director::getInstance()->getScheduler().unscheduleAll(this);
}

Texture* TextureCache::load(std::string_view path) {
    const auto found = textures_.find(path);
    // A failure is not remembered, so asking again reads the file again.
    if (found == textures_.end()) return keep(path, decode(path));
    found->second.askedFor = true;
    return found->second.texture;
}

void TextureCache::loadAsync(std::string_view path, std::function<void(Texture*)> done) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    // A cached picture joins the list too, which keeps the callbacks in order. Its reference also
    // stops a sweep from freeing it before delivery.
    Request& request = requests_.emplace_back(Request{std::string(path), std::move(done)});
    if (contains(path))
        request.cached = load(path);
    else
        request.decoded = worker_->decodeLater(request.path);
    Director::getInstance()->getScheduler().schedule(this, kDeliverKey, [this] { deliverReady(); });
}

void TextureCache::awaitDecoding() const {
    for (const Request& request : requests_)
        if (!request.cached) request.decoded.wait();
}

void TextureCache::deliverReady() {
    // Requests made by a callback wait for the next frame.
    for (std::size_t left = requests_.size(); left > 0 && requests_.front().isReady(); --left) {
        // Taken off the list before its callback runs, since the callback may add requests.
        Request request = std::move(requests_.front());
        requests_.pop_front();
        Texture* texture = request.cached ? request.cached.get() : keep(request.path, request.decoded.get());
        if (request.done) request.done(texture);
    }
    if (requests_.empty()) Director::getInstance()->getScheduler().unschedule(this, kDeliverKey);
}

Texture* TextureCache::keep(std::string_view path, std::optional<Bitmap> decoded) {
    if (!decoded) return nullptr;
    RefPtr<Texture>& slot = textures_[std::string(path)].texture;
    // The path may have been loaded while the worker was decoding it. The first texture then stays
    // and the new bitmap is dropped, so everyone shares one.
    if (!slot) slot = make<Texture>(std::move(*decoded), std::string(path));
    return slot;
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the cache's own reference.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.texture->getReferenceCount() == 1; });
}

void TextureCache::age(float seconds) {
    sinceSweep_ += seconds;
    if (sinceSweep_ < kSweepSeconds) return;
    sinceSweep_ = 0;
    // An unused texture goes at the first sweep that finds it not asked for since the one before.
    // Asked for at 10 seconds, it survives the sweep at 300, which clears its mark, and goes at
    // 600.
    std::erase_if(textures_, [](const auto& entry) {
        return !entry.second.askedFor && entry.second.texture->getReferenceCount() == 1;
    });
    for (auto& [path, entry] : textures_)
        entry.askedFor = false;
}

} // namespace engine
