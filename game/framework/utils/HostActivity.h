#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class HostObject;
}

namespace orvane {

// The module's way into the host application's activity, whose methods it calls by name. Main thread only.
class HostActivity {
public:
    static constexpr std::string_view kClassName = "com.kavlo.orvane.AppActivity";

    HostActivity() = delete;

    // The method's result; nothing when the host lacks the method.
    static std::optional<std::string> callStatic(std::string_view method);
    // The running activity, for its instance methods; null when the host does not hand it out.
    static const engine::HostObject* instance();
};

} // namespace orvane
