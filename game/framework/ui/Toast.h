#pragma once

#include <string>

namespace orvane {

// Shows the game's standard toast on the running scene.
void toast(const std::string& text);

} // namespace orvane
