#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

struct json_t;

namespace orvane {

// The parameters of a message from the SDK. Borrowed: valid during the callback only.
class BridgeParams {
public:
    explicit BridgeParams(const json_t* params) : params_(params) {}

    bool isMap() const;
    // A missing key reads as false, or as the empty text. A number reads as its decimal text.
    bool flag(const char* key) const;
    std::string text(const char* key) const;

private:
    const json_t* params_;
};

// Carries named JSON messages between the module and the host's half of the channel SDK. Main thread only.
class MessageBridge {
public:
    static constexpr const char* kHostClass = "com.u8.sdk.ndk.AndroidNDKHelper";
    static constexpr const char* kHostMethod = "ReceiveCppMessage";
    static constexpr const char* kMethodKey = "calling_method_name";
    static constexpr const char* kParamsKey = "calling_method_params";

    using Callback = std::function<void(BridgeParams)>;
    struct Param {
        const char* key;
        std::variant<int, std::string> value;
    };

    MessageBridge() = delete;

    // Of several callbacks with one name, the first registered gets the messages.
    static void addSelector(std::string group, std::string name, Callback callback);
    static void removeSelectorsInGroup(std::string_view group);

    // Dropped silently when the host does not listen.
    static void send(const std::string& method, std::initializer_list<Param> params = {});
    // Runs the message's callback at once.
    static void receive(const char* message);
};

} // namespace orvane
