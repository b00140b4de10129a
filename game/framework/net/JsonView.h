#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace orvane {

// Reads JSON of any shape without throwing: what is missing or of the wrong kind reads as null, and null reads as
// the fallback or as no elements. A view borrows its value, so pass it by value and do not store it.
class JsonView {
public:
    class Iterator;

    JsonView();
    JsonView(const Json::Value& value) : value_(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const;
    bool has(std::string_view key) const; // also true for a member that is null

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isString() const;

    // Numbers, booleans and texts that hold a number all count; a number out of range is clamped.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    // A number or boolean gives its text.
    std::string asString(std::string_view fallback = {}) const;
    template <class Enum>
    Enum asEnum() const {
        return static_cast<Enum>(asInt());
    }
    std::vector<int> asInts() const;

    // The elements of an array: for (JsonView item : data["items"]).
    int size() const;
    bool empty() const { return size() == 0; }
    Iterator begin() const;
    Iterator end() const;

    // The member names of an object.
    std::vector<std::string> keys() const;

    const Json::Value& value() const { return *value_; }

private:
    const Json::Value* value_;
};

class JsonView::Iterator {
public:
    Iterator(JsonView array, int index) : array_(array), index_(index) {}

    JsonView operator*() const { return array_[index_]; }
    Iterator& operator++() { return ++index_, *this; }
    bool operator==(const Iterator& other) const { return index_ == other.index_; }

private:
    JsonView array_;
    int index_;
};

} // namespace orvane
