#pragma once

#include "game/framework/utils/ValueUnit.h"

#include <json/value.h>

#include <cstdint>
#include <string>
#include <type_traits>

// Turns stored state into JSON and back. A struct takes part by naming its members:
//
//     void fields(auto& field) { field("level", level); field("bought", bought); }
//
// A member is a number, bool, enum, text, ValueUnit or such a struct, or a vector, array, set or map of those.
// A member that the stored text lacks keeps its default, so a struct may grow without a migration.
namespace orvane::server::codec {

template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Growable = requires(T values, typename T::value_type value) {
    values.insert(values.end(), value);
};
template <class T>
concept Sequence = requires(T values) {
    values.begin();
};

template <class T>
Json::Value encode(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, ValueUnit>) {
        return encode(std::pair(value.getValue(), value.getDigit()));
    } else if constexpr (requires { value.first, value.second; }) {
        Json::Value json;
        json.append(encode(value.first));
        json.append(encode(value.second));
        return json;
    } else if constexpr (Sequence<T>) {
        Json::Value json(Json::arrayValue);
        for (const typename T::value_type& element : value)
            json.append(encode(element));
        return json;
    } else {
        Json::Value json(Json::objectValue);
        auto write = [&](const char* name, const auto& member) { json[Json::StaticString(name)] = encode(member); };
        const_cast<T&>(value).fields(write); // one list serves both directions; `write` only reads
        return json;
    }
}

template <class T>
T decode(const Json::Value& json) {
    if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::string>) {
        return json.as<T>();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<T>(json.asInt64());
    } else if constexpr (std::is_same_v<T, ValueUnit>) {
        return ValueUnit(json[0].asDouble(), json[1].asInt(), false);
    } else {
        T value{};
        if constexpr (Map<T>) {
            for (const Json::Value& pair : json)
                value.emplace(decode<typename T::key_type>(pair[0]), decode<typename T::mapped_type>(pair[1]));
        } else if constexpr (Growable<T>) {
            for (const Json::Value& element : json)
                value.insert(value.end(), decode<typename T::value_type>(element));
        } else if constexpr (Sequence<T>) {
            for (unsigned i = 0; i < json.size() && i < value.size(); ++i)
                value[i] = decode<typename T::value_type>(json[i]);
        } else {
            auto read = [&]<class Member>(const char* name, Member& member) {
                if (json.isMember(name)) member = decode<Member>(json[name]);
            };
            value.fields(read);
        }
        return value;
    }
}

} // namespace orvane::server::codec
