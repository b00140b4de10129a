/*
 * Sends HTTP requests through one background thread that drives libcurl, and brings each answer
 * back to the main thread. send creates the worker on first use and queues a Transfer; the thread
 * hands its handle to libcurl, and on completion posts to the scheduler, whose next step runs
 * deliver and with it the callback. The mutex guards the queue and the map of transfers, which
 * owns each one until delivery. Responses therefore arrive only while the scheduler is being
 * stepped.
 */
#include "engine/io/HttpClient.h"

#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr long kConnectSeconds = 5;
constexpr long kTotalSeconds = 12;
constexpr int kPollMilliseconds = 60'000; // only an upper bound: libcurl's timers and wake-ups end the wait
constexpr std::size_t kMaxBodyBytes = 8 << 20;

// One request from send() until its callback has run.
struct Transfer {
    HttpRequest request;
    HttpClient::Callback onResponse;
    HttpResponse response = {};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
};

std::size_t collectBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly 8 MiB still fits. Returning fewer bytes than were offered makes libcurl
    // abort the transfer, which then counts as failed whatever its status.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Hands libcurl pointers into the Transfer, so the Transfer must stay at one address until its
// handle is done; moving the unique_ptr that owns it is fine.
void configure(Transfer& transfer) {
    CURL* handle = transfer.handle.get();
    curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_NOPROXY, HttpClient::proxyExceptions().c_str());
    // Keeps libcurl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A server must not be kept from stopping by a connection that we merely hold on to.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, kTotalSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.response.body);
    if (const auto& body = transfer.request.postBody) {
        // The explicit size allows zero bytes in the body. libcurl does not copy the data given by
        // POSTFIELDS, so the request keeps it alive.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->data());
    }
}

// The background thread and the transfers it drives. Callbacks are run and destroyed on the main thread only, because
// they may hold nodes.
class Worker : public std::enable_shared_from_this<Worker> {
public:
    // The wake-up ends a poll that could otherwise hold up the join for as long as
    // kPollMilliseconds. Only after the join may the handles be detached here, since libcurl does
    // not allow two threads to use one multi handle at once. Callbacks not yet delivered are
    // destroyed without being called.
    ~Worker() {
        thread_.request_stop();
        curl_multi_wakeup(multi_.get());
        if (thread_.joinable()) thread_.join();
        for (const auto& [handle, transfer] : transfers_)
            curl_multi_remove_handle(multi_.get(), handle);
    }

    void start() {
        // The thread gets only a weak reference. A strong one would keep the worker alive for
        // good, as its destructor is what stops the thread.
        thread_ = std::jthread([this, self = weak_from_this()](const std::stop_token& stop) {
            while (!stop.stop_requested())
                step(self);
        });
    }

    void add(HttpRequest request, HttpClient::Callback onResponse) {
        auto transfer = std::make_unique<Transfer>(Transfer{std::move(request), std::move(onResponse)});
        // Must come before the handle is queued, because from then on the background thread may
        // pick it up.
        configure(*transfer);
        const std::lock_guard lock(mutex_);
        waiting_.push_back(transfer->handle.get());
        transfers_[waiting_.back()] = std::move(transfer);
        // Rouses the thread from its poll. A wake-up sent just before the poll begins is not lost:
        // that poll returns at once.
        curl_multi_wakeup(multi_.get());
    }

    bool idle() {
        const std::lock_guard lock(mutex_);
        return transfers_.empty();
    }

private:
    void step(const std::weak_ptr<Worker>& self) {
        for (CURL* handle : takeWaiting())
            curl_multi_add_handle(multi_.get(), handle);

        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
            // Handle and result are read before the removal, which invalidates the message.
            CURL* handle = done->easy_handle;
            const bool complete = done->data.result == CURLE_OK;
            curl_multi_remove_handle(multi_.get(), handle);
            // The handle serves as the key by which deliver finds its transfer. If the worker is
            // gone by then, the answer is dropped.
            scheduler_.post([self, handle, complete] {
                if (const auto worker = self.lock()) worker->deliver(handle, complete);
            });
        }
        curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }

    std::vector<CURL*> takeWaiting() {
        const std::lock_guard lock(mutex_);
        return std::exchange(waiting_, {});
    }

    std::unique_ptr<Transfer> take(CURL* handle) {
        const std::lock_guard lock(mutex_);
        // The handle must be in the map, which holds because each one is reported done once. The
        // entry leaves before the callback runs, so idle is already true inside the last callback.
        return std::move(transfers_.extract(handle).mapped());
    }

    void deliver(CURL* handle, bool complete) {
        const auto transfer = take(handle);
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);

        auto& response = transfer->response;
        response.status = static_cast<int>(status);
        // A 404 completes but does not succeed; a 200 cut off by a timeout has the status but is
        // not complete.
        response.succeeded = complete && status >= 200 && status < 300;
        response.tag = transfer->request.tag;
        // No lock is held here, so the callback may call send.
        if (transfer->onResponse) transfer->onResponse(response);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), &curl_multi_cleanup};
    Scheduler& scheduler_ = Director::getInstance()->getScheduler();
    std::mutex mutex_;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<CURL*> waiting_; // not yet handed to libcurl
    std::jthread thread_;
};

std::shared_ptr<Worker>& worker() {
    static std::shared_ptr<Worker> instance;
    return instance;
}

} // namespace

void HttpClient::send(HttpRequest request, Callback onResponse) {
    if (!worker()) {
        // Being static, this runs once, even when a send after shutdown creates a second worker.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        worker() = std::make_shared<Worker>();
        worker()->start();
    }
    worker()->add(std::move(request), std::move(onResponse));
}

bool HttpClient::idle() {
    return !worker() || worker()->idle();
}

void HttpClient::shutdown() {
    worker().reset();
}

std::string HttpClient::percentEncode(std::string_view text) {
    // curl_easy_escape takes a length of 0 as a request to measure the text itself, and a view
    // need not end in a zero byte.
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
    return encoded ? encoded.get() : "";
}

std::string HttpClient::proxyExceptions() {
    const std::string loopback = "localhost,127.0.0.1,::1";
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (!listed) return loopback;
    return listed == std::string_view("*") ? listed : loopback + ',' + listed;
}

} // namespace engine
