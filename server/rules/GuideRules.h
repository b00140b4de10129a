#pragma once

#include <string_view>

namespace orvane::server {

// The last group of tutorial steps that a player finished.
struct GuideProgress {
    static constexpr std::string_view kKey = "guide";

    int chain = 0; // 0 until one is finished
    int group = 0; // one that the chain does not have ends the tutorial

    void fields(auto& field) {
        field("chain", chain);
        field("group", group);
    }
};

} // namespace orvane::server
