#pragma once

#include "game/framework/ui/IUIListNode.h"

namespace orvane {

// One power pack of LayerConsPower's table; its button orders the pack whose id is the row's tag.
class UIConsPowerNode final : public IUIListNode {
public:
    static UIConsPowerNode* create() { return make<UIConsPowerNode>(); }
    bool init() override;
    void updateParam(INodeParam* param) override;

private:
    void initUI();
    void btnClick() const;
    void changeBuyState(bool bought);

    Button* buyButton_ = nullptr;
    Text* price_ = nullptr;
};

} // namespace orvane
