#pragma once

#include "game/framework/net/JsonObject.h"

#include <string>

// Bodies for the central account server, which takes a request only with the right "sign".
namespace orvane::SignedRequest {

constexpr int kAppId = 1;

// The members and their "sign": the MD5 of their name=value pairs, in the order given, and the signing text.
JsonObject of(std::initializer_list<JsonObject::Member> members);

// A registration or an account login. The password travels as a digest.
JsonObject forAccount(const std::string& account, const std::string& password);

} // namespace orvane::SignedRequest
