#pragma once

#include "game/framework/ui/ModalLayer.h"

namespace orvane {

class GemStone;
class UIGem;

// The gem tip: one kind of gem against the one in its slot, with buttons to compose it and to inlay or remove it.
// It is filled once and keeps nothing of the gem. Owned by the gem screen.
class ChooseGemLayer final : public ModalLayer {
public:
    using Callback = std::function<void()>;

    // `move` inlays a gem of the bag, or removes an inlaid one. `onClose` belongs to the close button alone.
    static ChooseGemLayer* create(const UIGem* gem, Callback move, Callback onClose = {}) {
        return make<ChooseGemLayer>(gem, std::move(move), std::move(onClose));
    }
    bool init(const UIGem* gem, const Callback& move, const Callback& onClose);

    void onEnter() override;
    void onExit() override;

private:
    Widget* bindButton(std::string_view name, Callback action);
    void updateFromData(int templateId);
    void showChange(const GemStone& stone);
};

} // namespace orvane
