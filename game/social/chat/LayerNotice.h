#pragma once

#include "game/framework/Engine.h"
#include "game/social/chat/ChatController.h"

#include <optional>

namespace orvane {

// Follows the system notice that is due. It draws nothing, and no scene has one, as the server sends no notices.
class LayerNotice final : public Layer, private INoticeView {
public:
    static LayerNotice* create() { return make<LayerNotice>(); }
    LayerNotice();
    ~LayerNotice() override;

    void onEnter() override;
    void showNotice();
    const std::optional<SysNotice>& getCurNotice() const { return curNotice_; }
    // The step that would roll the notice across the screen; there is nothing on screen to roll.
    void callBackRollNotice() {}

private:
    void onRecvNoticeMessage() override { showNotice(); }

    std::optional<SysNotice> curNotice_;
};

} // namespace orvane
