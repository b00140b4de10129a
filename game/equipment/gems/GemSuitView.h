#pragma once

#include "game/equipment/gems/GemModel.h"
#include "game/framework/Engine.h"

#include <array>

namespace orvane {

// The gem screen's four stars, the bar that joins them, and the description of one step. It drives widgets of the
// screen's layout, and is a member of that screen.
class GemSuitView {
public:
    GemSuitView(Node* root, const std::function<void(SUIT_ATTRI_INDEX)>& onStarTapped);

    // Lights the stars of the steps reached; those reached since the last time light with a flourish.
    void update();
    void showDescription(SUIT_ATTRI_INDEX step);
    void hideDescription();

private:
    static constexpr int kStepCount = 4;

    Node* root_;
    Node* description_;
    std::array<ImageView*, kStepCount> stars_{};
};

} // namespace orvane
