#pragma once

#include <json/value.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace orvane::server {

// A request's body, or one value inside it. Every read states what it accepts, and refuses the request otherwise:
//     request["levelNumber"].integer(1, 100)
// It borrows the JSON, so it lives no longer than the rule's call.
class Request {
public:
    explicit Request(const Json::Value& json) : json_(&json) {}

    // A member that is missing is refused only when it is read.
    Request operator[](const char* key) const;
    bool has(const char* key) const { return !(*this)[key].json_->isNull(); }

    int integer(int min = 0, int max = std::numeric_limits<int>::max()) const;
    double number(double min, double max) const;
    // Valid UTF-8 without zero bytes.
    std::string text(std::size_t maxBytes) const;
    // Such a text without line breaks or other control characters: for what other players will see.
    std::string line(std::size_t maxBytes) const;
    std::vector<Request> elements(std::size_t maxCount) const;
    std::vector<std::pair<std::string, Request>> members(std::size_t maxCount) const;

private:
    const Json::Value* json_;
};

} // namespace orvane::server
