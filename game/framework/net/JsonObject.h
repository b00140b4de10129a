#pragma once

#include <json/value.h>

#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane {

// The body of a request: JsonObject{{"id", 7}, {"name", name}, {"ids", someVector}}.
// A member may be a number, bool, enum, text, masked number, JsonObject, Json::Value, or a range of those.
class JsonObject {
public:
    struct Member {
        template <class T>
        Member(const char* name, const T& content) : key(name), value(toValue(content)) {}

        const char* key;
        Json::Value value;
    };

    JsonObject() = default;
    JsonObject(std::initializer_list<Member> members);

    template <class T>
    JsonObject& set(const char* key, const T& content) {
        value_[key] = toValue(content);
        return *this;
    }

    const Json::Value& value() const { return value_; }
    // One line ending in a line feed, non-ASCII as \u escapes: {"id":7}\n
    std::string toText() const;

private:
    template <class T>
    static Json::Value toValue(const T& content) {
        if constexpr (std::is_same_v<T, JsonObject>) {
            return content.value_;
        } else if constexpr (std::is_same_v<T, Json::Value> || std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
            return content;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<Json::Int64>(content);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            return std::string(content);
        } else if constexpr (std::ranges::range<T>) {
            Json::Value array(Json::arrayValue);
            for (const auto& element : content)
                array.append(toValue(element));
            return array;
        } else {
            return toValue(content.get());
        }
    }

    Json::Value value_{Json::objectValue};
};

} // namespace orvane
