/*
 * Checks a client's JSON piece by piece, as a rule reads it. Lookups by name do not refuse; the
 * typed reads do, by throwing a Refusal, so a rule gets a value within the limits it stated or
 * none. Lists and objects yield further Requests that point into the same JSON.
 */
#include "server/world/Request.h"

#include "server/world/Refusal.h"

#include <algorithm>
#include <bit>

namespace orvane::server {
namespace {

void expect(bool condition) {
    require(condition, "请求参数错误");
}

// Takes one character off the front; false for a malformed, overlong or forbidden one.
bool takeCharacter(std::string_view& text) {
    constexpr char32_t kSmallestOfLength[] = {0, 1, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte's leading ones give the length: none for ASCII, two to four for longer
    // characters, while a single one marks a continuation byte. E4 BD A0 has three, keeps 4 from
    // the lead, and gathers 0x13D, then 0x4F60.
    const unsigned marks = std::countl_one(lead);
    const unsigned length = marks == 0 ? 1 : marks;
    if (marks == 1 || marks > 4 || length > text.size()) return false;

    char32_t code = lead & (0x7F >> marks);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return false;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length);
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Index 1 holds 1, which refuses the zero byte; C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    return code >= kSmallestOfLength[length] && code <= 0x10FFFF && !isSurrogate;
}

} // namespace

Request Request::operator[](const char* key) const {
    // Anything but an object gives null, so chained lookups get as far as the typed read.
    return Request(json_->isObject() ? (*json_)[key] : Json::Value::nullSingleton());
}

int Request::integer(int min, int max) const {
    expect(json_->isInt() && json_->asInt() >= min && json_->asInt() <= max);
    return json_->asInt();
}

double Request::number(double min, double max) const {
    expect(json_->isNumeric() && json_->asDouble() >= min && json_->asDouble() <= max);
    return json_->asDouble();
}

std::string Request::text(std::size_t maxBytes) const {
    expect(json_->isString());
    std::string text = json_->asString();
    require(text.size() <= maxBytes, "输入的内容过长");
    for (std::string_view rest = text; !rest.empty();)
        require(takeCharacter(rest), "输入的内容含有无效字符");
    return text;
}

std::string Request::line(std::size_t maxBytes) const {
    std::string line = text(maxBytes);
    // Taken as unsigned, since where char is signed the bytes of a Chinese character are negative
    // and would count as control characters.
    require(std::ranges::none_of(line, [](unsigned char byte) { return byte < ' '; }), "输入的内容含有无效字符");
    return line;
}

std::vector<Request> Request::elements(std::size_t maxCount) const {
    expect(json_->isArray() && json_->size() <= maxCount);
    std::vector<Request> elements;
    for (const Json::Value& element : *json_)
        elements.emplace_back(element);
    return elements;
}

std::vector<std::pair<std::string, Request>> Request::members(std::size_t maxCount) const {
    expect(json_->isObject() && json_->size() <= maxCount);
    std::vector<std::pair<std::string, Request>> members;
    for (auto member = json_->begin(); member != json_->end(); ++member)
        members.emplace_back(member.name(), *member);
    return members;
}

} // namespace orvane::server
