/*
 * Wraps a method name and its optional parameters in a JSON envelope for the host, and opens the
 * envelopes that the host sends back. Incoming text enters through the exported function at the
 * end, is parsed, and goes to the callback registered under its method name. Both directions use
 * the same two envelope keys. The registry is one list for the whole process, so a callback has to
 * be registered before its message arrives, or the message is dropped.
 */
#include "game/account/sdk/MessageBridge.h"

#include "engine/io/HostObject.h"
#include "game/account/EntryPoints.h"

#include <jansson.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace orvane {
namespace {

// jansson hands out two kinds of memory: values are reference-counted and give back one reference,
// while dumped text is a plain heap block for free().
struct JsonRelease {
    void operator()(json_t* json) const { json_decref(json); }
    void operator()(char* text) const { std::free(text); }
};
using OwnedJson = std::unique_ptr<json_t, JsonRelease>;

struct Selector {
    std::string group;
    std::string name;
    MessageBridge::Callback callback;
};

// Kept in order of registration; the search in receive() takes the first match and so depends on
// it.
std::vector<Selector> selectors;

json_t* toJson(int number) {
    return json_integer(number);
}

// jansson refuses text that is not UTF-8, and the SDK expects every key.
json_t* toJson(const std::string& text) {
    json_t* json = json_string(text.c_str());
    return json ? json : json_string("");
}

json_t* toJson(std::initializer_list<MessageBridge::Param> params) {
    json_t* object = json_object();
    // json_object_set_new() takes over the reference to each new value, so nothing is released
    // here. The visit picks the toJson() overload that fits the type held.
    for (const auto& [key, value] : params)
        json_object_set_new(object, key, std::visit([](const auto& held) { return toJson(held); }, value));
    return object;
}

} // namespace

bool BridgeParams::isMap() const {
    return json_is_object(params_);
}

bool BridgeParams::flag(const char* key) const {
    const json_t* value = json_object_get(params_, key);
    // Anything but a string is true when it is JSON true or a number other than zero; a missing
    // key fails both tests. Strings are compared exactly, so "0" and "false" are false but "False"
    // is true.
    if (!json_is_string(value)) return json_is_true(value) || json_number_value(value) != 0;
    const std::string_view word = json_string_value(value);
    return !word.empty() && word != "0" && word != "false";
}

std::string BridgeParams::text(const char* key) const {
    const json_t* value = json_object_get(params_, key);
    if (json_is_integer(value)) return std::to_string(static_cast<int>(json_integer_value(value)));
    // std::to_string() writes six decimals, so 1.5 reads as "1.500000". Booleans, null, arrays and
    // objects fall through to the empty text.
    if (json_is_real(value)) return std::to_string(json_real_value(value));
    return json_is_string(value) ? json_string_value(value) : "";
}

void MessageBridge::addSelector(std::string group, std::string name, Callback callback) {
    selectors.push_back({std::move(group), std::move(name), std::move(callback)});
}

void MessageBridge::removeSelectorsInGroup(std::string_view group) {
    std::erase_if(selectors, [group](const Selector& selector) { return selector.group == group; });
}

void MessageBridge::send(const std::string& method, std::initializer_list<Param> params) {
    const auto* host = engine::HostObject::findClass(kHostClass);
    if (method.empty() || !host) return;

    const OwnedJson message(json_object());
    json_object_set_new(message.get(), kMethodKey, toJson(method));
    // A message without parameters leaves the key out instead of carrying an empty object.
    if (params.size() > 0) json_object_set_new(message.get(), kParamsKey, toJson(params));

    const std::unique_ptr<char, JsonRelease> text(json_dumps(message.get(), JSON_COMPACT | JSON_ENSURE_ASCII));
    if (text) host->call(kHostMethod, text.get());
}

void MessageBridge::receive(const char* text) {
    if (!text) return;
    json_error_t error;
    const OwnedJson message(json_loads(text, 0, &error));
    if (!message) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }

    // Null both when the key is missing and when its value is not a string.
    const char* method = json_string_value(json_object_get(message.get(), kMethodKey));
    if (!method) return;
    const auto selector = std::ranges::find(selectors, std::string(method), &Selector::name);
    if (selector == selectors.end()) return;

    // A copy, because the callback may change the registry.
    const Callback callback = selector->callback;
    // The parameters still belong to the parsed message, which is released when this function
    // returns. If the key is missing they are null, and isMap() is then false.
    callback(BridgeParams(json_object_get(message.get(), kParamsKey)));
}

} // namespace orvane

// The name follows the JNI scheme for a native method of the class in kHostClass, so the two have
// to change together.
void Java_com_u8_sdk_ndk_AndroidNDKHelper_CPPNativeCallHandler(void*, void*, const char* message) {
    orvane::MessageBridge::receive(message);
}
