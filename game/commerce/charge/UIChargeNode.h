#pragma once

#include "game/framework/ui/IUIListNode.h"

#include <string>

namespace orvane {

// One product of the recharge screen; a tap orders it. Its tag is the product's id.
class UIChargeNode final : public IUIListNode {
public:
    static UIChargeNode* create() { return make<UIChargeNode>(); }
    bool init() override;
    void updateParam(INodeParam* param) override;

private:
    // A caption, a diamond and a number.
    struct Line {
        Text* caption = nullptr;
        Node* icon = nullptr;
        Text* number = nullptr;

        // Without diamonds the line is hidden.
        void show(const std::string& text, int diamonds) const;
    };

    void initUI();
    void btnClick() const;
    void spreadLines();

    Line bought_;
    Line bonus_;
    Line daily_;
    Text* daysLeft_ = nullptr;
};

} // namespace orvane
