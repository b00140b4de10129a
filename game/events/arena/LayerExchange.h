#pragma once

#include "engine/ui/EditBox.h"
#include "game/events/arena/AreaRecords.h"
#include "game/framework/ui/ModalLayer.h"

namespace orvane {

// Asks how many times to exchange a good of the arena store, which owns it. It closes without waiting for the reply.
class LayerExchange : public ModalLayer, public EditBoxDelegate {
public:
    static LayerExchange* create(const tagAS_Item_Param& good) { return make<LayerExchange>(good); }
    explicit LayerExchange(const tagAS_Item_Param& good) : good_(good) {}
    bool init() override;
    void onEnter() override;

    void editBoxEditingDidEnd(EditBox* box) override;

private:
    void initUI();
    void changeAmount(int step);
    // Keeps it between 1 and the exchanges left.
    void setAmount(int amount);
    void confirm();
    std::int64_t totalPrice() const { return std::int64_t{good_.value} * amount_; }

    tagAS_Item_Param good_;
    int amount_ = 1;
    EditBox* amountBox_ = nullptr;
};

} // namespace orvane
