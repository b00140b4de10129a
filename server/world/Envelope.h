#pragma once

#include <json/value.h>

#include <functional>
#include <optional>

namespace orvane::server {

// The {"result", "msg", "data"} object around every reply. A refusal's result is 0 exactly, because parts of the
// game read any other number as success.
Json::Value success(Json::Value data);
Json::Value refusal(const std::string& reason);

// Runs the work and gives the refusal to send if it threw. An error that is no Refusal is logged under `what`.
std::optional<Json::Value> refusalOf(const std::string& what, const std::function<void()>& work);

} // namespace orvane::server
