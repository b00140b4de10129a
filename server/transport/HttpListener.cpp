/*
 * Answers HTTP requests by running an HTTP library on memory instead of sockets. HttpSockets
 * delivers the bytes of a complete request to Router::respondTo(), which lets the library parse
 * and route them and returns the collected reply. Routes for JSON go through answer(), which turns
 * text into a Request, calls the handler and wraps its result or refusal. The workers share the
 * router's routes without a lock, so handlers must be registered before start().
 */
#include "server/transport/HttpListener.h"

#include "game/framework/utils/JsonText.h"
#include "server/transport/HttpSockets.h"
#include "server/world/Envelope.h"
#include "server/world/Refusal.h"
#include "server/world/Request.h"

#include <httplib.h>

namespace orvane::server {
namespace {

const std::string kRoot = "/orvaneU8/game/";
constexpr std::string_view kBodyPrefix = "data=";
constexpr std::size_t kMaxBodyBytes = 8192;

// Tells a caller who is to wait how long, and HttpSockets to make it wait that long.
constexpr const char* kRetryAfter = "Retry-After";

void answer(const httplib::Request& request, std::string_view json, const HttpListener::Handler& handler,
            httplib::Response& response) {
    Json::Value data;
    // What the lambda throws as a refusal comes back as the reply's JSON. No status is set for it
    // here, so the caller tells refusal from success by the body.
    const auto refused = refusalOf(request.path, [&] {
        const auto body = parseJson(json);
        require(body.has_value(), "请求格式错误");
        try {
            data = handler(Request(*body), {request.get_header_value("Host"), request.remote_addr});
        } catch (const Postponement&) {
            // Set before rethrowing, because the exception still has to become the refusal's text.
            // respondTo() later finds this header in the finished reply and marks it as postponed.
            response.set_header(kRetryAfter, std::to_string(HttpSockets::kPostponement.count()));
            throw;
        }
    });
    response.set_content(writeJson(refused ? *refused : success(std::move(data))), "application/json; charset=utf-8");
}

// The library applies its size limit to plain bodies of a stated length only, and repeats an answer for every range.
httplib::Server::HandlerResponse turnAwayUnbounded(const httplib::Request& request, httplib::Response& response) {
    constexpr int kBadRequest = 400;
    const bool isPlain = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    // A POST with a Content-Length and no encoding header passes, and so does a GET without a
    // length. A chunked POST, a POST that states no length, or a request for two ranges gets a
    // 400.
    if (isPlain && request.ranges.size() <= 1 && (request.method == "GET" || request.has_header("Content-Length")))
        return httplib::Server::HandlerResponse::Unhandled;
    response.status = kBadRequest;
    return httplib::Server::HandlerResponse::Handled;
}

// Stands where the library expects a socket: it reads a request that has arrived, and collects the reply.
struct MemoryStream final : httplib::Stream {
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t size) override {
        // Copies at most what is left, so a read past the end returns 0, which the library takes
        // as the end of the stream.
        const std::size_t count = unread.copy(bytes, size);
        unread.remove_prefix(count);
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* bytes, std::size_t size) override {
        written.append(bytes, size);
        return static_cast<ssize_t>(size);
    }
    // The library stores this as the request's remote_addr, so answer() finds the caller's network
    // there rather than a single address.
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = network; }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string_view unread;
    std::string written;
    std::string network;
};

} // namespace

// The library's parsing and routing without its sockets, which take a thread each and read a line of any length.
class HttpListener::Router : public httplib::Server {
public:
    Router() {
        set_payload_max_length(kMaxBodyBytes);
        // Runs before the library reads the body, so a request turned away here costs no parsing
        // of it.
        set_pre_routing_handler(turnAwayUnbounded);
    }

    HttpSockets::Reply respondTo(std::string_view request, const std::string& network) {
        // Each call has its own stream, so several workers can use the one router at once.
        MemoryStream stream;
        stream.unread = request;
        stream.network = network;
        bool closed = false;
        process_request(stream, /*close_connection=*/true, closed, nullptr);
        // Only the head is searched, so the header's name inside a body does not count. The view
        // points into stream.written and must not be used after the move below.
        const std::string_view head = std::string_view(stream.written).substr(0, stream.written.find("\r\n\r\n"));
        const bool isPostponed = head.find("\r\n" + std::string(kRetryAfter) + ":") != std::string_view::npos;
        return {std::move(stream.written), isPostponed};
    }
};

// sockets_ calls the router through a plain pointer. It is declared after router_ and therefore
// destroyed first, which joins the workers before the router goes.
HttpListener::HttpListener(const std::string& address, int port, const IntakeLimits& limits)
    : router_(std::make_unique<Router>()),
      sockets_(
          std::make_unique<HttpSockets>(address, port, limits, std::bind_front(&Router::respondTo, router_.get()))) {}

HttpListener::~HttpListener() = default;

void HttpListener::onPost(const std::string& name, Handler handler) {
    // The library matches the path as a regular expression, so a character such as a dot in name
    // has its pattern meaning.
    router_->Post(kRoot + name, [handler](const httplib::Request& request, httplib::Response& response) {
        const std::string_view body = request.body;
        // What follows the prefix is taken as it stands, without percent-decoding: data={"id":1}
        // gives {"id":1}. A body without the prefix is passed on as empty text.
        answer(request, body.starts_with(kBodyPrefix) ? body.substr(kBodyPrefix.size()) : "", handler, response);
    });
}

void HttpListener::onGet(const std::string& name, Handler handler) {
    router_->Get(kRoot + name, [handler](const httplib::Request& request, httplib::Response& response) {
        // The library has already undone the percent-encoding, and gives an empty string when the
        // parameter is absent.
        answer(request, request.get_param_value("data"), handler, response);
    });
}

void HttpListener::servePage(const std::string& name, std::string html) {
    router_->Get(kRoot + name, [html](const httplib::Request&, httplib::Response& response) {
        response.set_content(html, "text/html; charset=utf-8");
    });
}

void HttpListener::serveFiles(const std::string& name, const std::string& folder) {
    router_->set_mount_point(kRoot + name, folder);
    // The library cuts a file to the range that was asked for, but still calls the answer a 200.
    router_->set_file_request_handler([](const httplib::Request& request, httplib::Response& response) {
        constexpr int kPartialContent = 206;
        if (!request.ranges.empty()) response.status = kPartialContent;
    });
}

std::string HttpListener::urlOf(const std::string& host, const std::string& name) {
    return "http://" + host + kRoot + name;
}

void HttpListener::start() {
    // The port has been open since construction, so connections made before this call wait in the
    // system's queue.
    sockets_->start();
}

int HttpListener::port() const {
    return sockets_->port();
}

} // namespace orvane::server
