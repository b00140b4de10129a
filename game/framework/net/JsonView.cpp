#include "game/framework/net/JsonView.h"

#include <json/value.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace orvane {
namespace {

template <class Number>
std::optional<Number> parseWhole(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "12a", "12 " and an empty text all give nothing.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

std::optional<double> toDouble(const Json::Value& value) {
    std::optional<double> number;
    if (value.isString()) number = parseWhole<double>(value.asString());
    if (value.isNumeric() || value.isBool()) number = value.asDouble();
    // from_chars also accepts "inf" and "nan", which are dropped here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::int64_t> toInt64(const Json::Value& value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Whole numbers stay clear of a double, which would round those beyond 2^53.
    if (value.isInt64()) return value.asInt64();
    if (value.isString())
        if (const auto whole = parseWhole<std::int64_t>(value.asString())) return whole;

    const std::optional<double> number = toDouble(value);
    if (!number) return std::nullopt;
    // As a double the maximum rounds up to 2^63, one past the range, so equality must be caught
    // before the cast as well.
    if (*number >= static_cast<double>(Limits::max())) return Limits::max();
    if (*number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(*number);
}

const Json::Value* findMember(const Json::Value& value, std::string_view key) {
    return value.isObject() ? value.find(key.data(), key.data() + key.size()) : nullptr;
}

} // namespace

JsonView::JsonView() : value_(&Json::Value::nullSingleton()) {}

JsonView JsonView::operator[](std::string_view key) const {
    const Json::Value* member = findMember(*value_, key);
    return member ? JsonView(*member) : JsonView();
}

JsonView JsonView::operator[](int index) const {
    // size() is 0 for anything but an array, so the bounds check also turns away the other kinds.
    return index >= 0 && index < size() ? JsonView((*value_)[index]) : JsonView();
}

bool JsonView::has(std::string_view key) const {
    return findMember(*value_, key) != nullptr;
}

bool JsonView::isNull() const {
    return value_->isNull();
}
bool JsonView::isObject() const {
    return value_->isObject();
}
bool JsonView::isArray() const {
    return value_->isArray();
}
bool JsonView::isNumber() const {
    return value_->isNumeric();
}
bool JsonView::isString() const {
    return value_->isString();
}

int JsonView::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, so 5000000000 becomes 2147483647 instead of losing its
    // upper bits.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t JsonView::asInt64(std::int64_t fallback) const {
    return toInt64(*value_).value_or(fallback);
}

double JsonView::asDouble(double fallback) const {
    return toDouble(*value_).value_or(fallback);
}

float JsonView::asFloat(float fallback) const {
    using Limits = std::numeric_limits<float>;
    return static_cast<float>(std::clamp<double>(asDouble(fallback), Limits::lowest(), Limits::max()));
}

bool JsonView::asBool(bool fallback) const {
    // Text is judged as a number: "0.5" is true, "0" is false, and "true" gives the fallback.
    return asDouble(fallback) != 0;
}

std::string JsonView::asString(std::string_view fallback) const {
    return isNull() || isArray() || isObject() ? std::string(fallback) : value_->asString();
}

std::vector<int> JsonView::asInts() const {
    std::vector<int> numbers;
    // An element that holds no number becomes 0, so positions match those of the array.
    for (JsonView element : *this)
        numbers.push_back(element.asInt());
    return numbers;
}

int JsonView::size() const {
    return isArray() ? static_cast<int>(value_->size()) : 0;
}
JsonView::Iterator JsonView::begin() const {
    return {*this, 0};
}
JsonView::Iterator JsonView::end() const {
    return {*this, size()};
}

std::vector<std::string> JsonView::keys() const {
    return isObject() ? value_->getMemberNames() : std::vector<std::string>{};
}

} // namespace orvane
