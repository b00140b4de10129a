#pragma once

#include "game/battle/views/UIFighter.h"

namespace orvane {

// A hero on the formation panel, known by its skin type.
class UIOrvane : public UIFighter {
public:
    static constexpr float kUsualWidth = 100;

    static UIOrvane* create(int type, int resId) { return make<UIOrvane>(type, resId); }
    UIOrvane(int type, int resId);

    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    // Marks the hero that a dragged one would swap places with.
    void showHighlight(bool on);

private:
    int type_;
};

} // namespace orvane
