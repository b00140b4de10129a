#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/Engine.h"
#include "game/framework/data/CardFormulas.h"

#include <map>

namespace orvane {

// One goods of the gem shop, with the buttons that buy one and ten. The shop's list owns it.
class UIGemItem final : public Widget {
public:
    static UIGemItem* create(const Widget* cellTemplate, int goodsId) { return make<UIGemItem>(cellTemplate, goodsId); }
    UIGemItem(const Widget* cellTemplate, int goodsId);

    // Reddens the prices that the player cannot pay.
    void updateUI();

private:
    using BTN_BUY_TAG = Batch;

    void initUI();
    void showRandomGem();
    void showFixedGem(int templateId);
    void addBuyButton(const char* name, BTN_BUY_TAG batch);
    void btnClick(BTN_BUY_TAG batch) const;

    int goodsId_;
    Text* description_ = nullptr;
    Text* effect_ = nullptr;
    std::map<Batch, Text*> prices_;
};

} // namespace orvane
