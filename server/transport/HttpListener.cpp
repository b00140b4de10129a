#include "server/transport/HttpListener.h"

#include "game/framework/utils/JsonText.h"
#include "server/world/Envelope.h"
#include "server/world/Refusal.h"
#include "server/world/Request.h"

#include <httplib.h>

namespace orvane::server {
namespace {

const std::string kRoot = "/orvaneU8/game/";
constexpr std::string_view kBodyPrefix = "data=";
constexpr std::size_t kMaxBodyBytes = 8192;
// A connection holds a thread until it is answered, so there are many, and none waits long for a silent peer.
constexpr std::size_t kThreads = 64;
constexpr time_t kPatienceSeconds = 2;

void answer(const httplib::Request& request, std::string_view json, const HttpListener::Handler& handler,
            httplib::Response& response) {
    Json::Value data;
    const auto refused = refusalOf(request.path, [&] {
        const auto body = parseJson(json);
        require(body.has_value(), "请求格式错误");
        data = handler(Request(*body), request.get_header_value("Host"));
    });
    response.set_content(writeJson(refused ? *refused : success(std::move(data))), "application/json; charset=utf-8");
}

// The library applies its size limit to plain bodies of a stated length only, and repeats an answer for every range.
httplib::Server::HandlerResponse turnAwayUnbounded(const httplib::Request& request, httplib::Response& response) {
    constexpr int kBadRequest = 400;
    const bool isPlain = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    if (isPlain && request.ranges.size() <= 1 && (request.method == "GET" || request.has_header("Content-Length")))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

HttpListener::HttpListener(const std::string& address, int port) : server_(std::make_unique<httplib::Server>()) {
    server_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
    server_->set_payload_max_length(kMaxBodyBytes);
    server_->set_pre_routing_handler(turnAwayUnbounded);
    server_->set_keep_alive_max_count(1);
    server_->set_keep_alive_timeout(kPatienceSeconds);
    server_->set_read_timeout(kPatienceSeconds);
    server_->set_tcp_nodelay(true);
    // The library's default would share a port that another server already has.
    socket_t listening = INVALID_SOCKET;
    server_->set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });

    port_ = port == 0 ? server_->bind_to_any_port(address) : server_->bind_to_port(address, port) ? port : -1;
    if (port_ < 0)
        throw std::runtime_error("cannot listen for HTTP on " + address + ":" + std::to_string(port) + ": " +
                                 std::strerror(errno));
    listen(listening, SOMAXCONN); // the library's backlog of 5 turns a crowd away
}

HttpListener::~HttpListener() {
    if (!thread_.joinable()) start(); // the library lets go of its port only by being stopped
    server_->stop();
    thread_.join();
}

void HttpListener::onPost(const std::string& name, Handler handler) {
    server_->Post(kRoot + name, [handler](const httplib::Request& request, httplib::Response& response) {
        const std::string_view body = request.body;
        answer(request, body.starts_with(kBodyPrefix) ? body.substr(kBodyPrefix.size()) : "", handler, response);
    });
}

void HttpListener::onGet(const std::string& name, Handler handler) {
    server_->Get(kRoot + name, [handler](const httplib::Request& request, httplib::Response& response) {
        answer(request, request.get_param_value("data"), handler, response);
    });
}

void HttpListener::servePage(const std::string& name, std::string html) {
    server_->Get(kRoot + name, [html](const httplib::Request&, httplib::Response& response) {
        response.set_content(html, "text/html; charset=utf-8");
    });
}

void HttpListener::serveFiles(const std::string& name, const std::string& folder) {
    server_->set_mount_point(kRoot + name, folder);
    // The library cuts a file to the range that was asked for, but still calls the answer a 200.
    server_->set_file_request_handler([](const httplib::Request& request, httplib::Response& response) {
        constexpr int kPartialContent = 206;
        if (!request.ranges.empty()) response.status = kPartialContent;
    });
}

std::string HttpListener::urlOf(const std::string& host, const std::string& name) {
    return "http://" + host + kRoot + name;
}

void HttpListener::start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that came before this moment would be missed.
    while (!server_->is_running())
        std::this_thread::yield();
}

} // namespace orvane::server
