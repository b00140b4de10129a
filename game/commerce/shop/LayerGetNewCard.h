#pragma once

#include "game/commerce/shop/DrawStage.h"

namespace orvane {

// The reveal of a card that the player did not have. It lies on the draw's result until a tap or for five seconds.
class LayerGetNewCard final : public DrawStage {
public:
    static constexpr const char* kName = "LayerGetNewCard";

    static LayerGetNewCard* create(int templateId) { return make<LayerGetNewCard>(templateId); }
    explicit LayerGetNewCard(int templateId);

private:
    void initUI(int templateId);
    void enableTouch();
    void showItems(int templateId);
};

} // namespace orvane
