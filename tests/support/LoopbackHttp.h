#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace orvane::test {

// A real HTTP server on a free loopback port. Add routes, then start().
class LoopbackHttp : public httplib::Server {
public:
    LoopbackHttp() : port_(bind_to_any_port("127.0.0.1")) {}

    ~LoopbackHttp() override { stop(); }

    void start() {
        thread_ = std::jthread([this] { listen_after_bind(); });
        while (!is_running())
            std::this_thread::yield();
    }

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + address() + path; }

private:
    int port_;
    std::jthread thread_;
};

} // namespace orvane::test
