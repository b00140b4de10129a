/*
 * Looks the activity class up afresh on each call and reaches its methods by name; a class that is
 * not found gives an empty result.
 */
#include "game/framework/utils/HostActivity.h"

#include "engine/io/HostObject.h"

namespace orvane {

std::optional<std::string> HostActivity::callStatic(std::string_view method) {
    const auto* activity = engine::HostObject::findClass(kClassName);
    return activity ? activity->call(method) : std::nullopt;
}

const engine::HostObject* HostActivity::instance() {
    const auto* activity = engine::HostObject::findClass(kClassName);
    return activity ? activity->callForObject("getJavaActivity") : nullptr;
}

} // namespace orvane
