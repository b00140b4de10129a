#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// The value of a JSON text (comments allowed); nothing when the text is not JSON. Never throws.
std::optional<Json::Value> parseJson(std::string_view text);

// The value on one line, without a final line feed; UTF-8 stays as it is.
std::string writeJson(const Json::Value& value);

} // namespace orvane
