#pragma once

#include "game/framework/ui/ModalLayer.h"

namespace orvane {

class GemStone;
class UIGem;

// The gem tip: one kind of gem against the one in its slot, with buttons to compose it and to inlay or remove it.
// It is filled once and keeps only the gem's kind. Owned by the gem screen.
class ChooseGemLayer final : public ModalLayer {
public:
    using Callback = std::function<void()>;

    // `move` inlays a gem of the bag, or removes an inlaid one. `onClose` belongs to the close button alone.
    static ChooseGemLayer* create(const UIGem* gem, Callback move, bool isInlay, Callback onClose = {}) {
        return make<ChooseGemLayer>(gem, std::move(move), isInlay, std::move(onClose));
    }
    bool init(const UIGem* gem, Callback move, bool isInlay, Callback onClose);

    void onEnter() override;
    void onExit() override;

private:
    enum class BTN_TAG { Compose, Inlay, Remove };

    void initUI(bool isInlay);
    void updateFromData();
    void showChange(const GemStone& stone);
    void onBtnClick(BTN_TAG tag);

    int templateId_ = -1;
    Callback move_;
    Callback onClose_;
};

} // namespace orvane
