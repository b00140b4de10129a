#pragma once

#include "game/framework/net/JsonView.h"

#include <json/value.h>

namespace orvane {

// A parsed server message: {"result": 1 on success, "msg": why not, "data": the payload}.
// It owns the JSON that its views borrow, so keep it in a variable while they are in use.
class Reply {
public:
    static constexpr int kSuccess = 1;

    Reply() = default;
    // Comments are allowed. Text that is not JSON gives a reply that is false and reads as null.
    explicit Reply(std::string_view json);

    // True when there is something to handle.
    explicit operator bool() const { return parsed_; }

    JsonView root() const { return root_; }
    JsonView operator[](std::string_view key) const { return root()[key]; }
    JsonView data() const { return root()["data"]; }
    int result() const { return root()["result"].asInt(); }
    bool succeeded() const { return result() == kSuccess; }
    std::string message() const { return root()["msg"].asString(); }

private:
    Json::Value root_;
    bool parsed_ = false;
};

} // namespace orvane
