/*
 * Holds the system notice that is due, fetched when the layer enters and again whenever the
 * controller reports one.
 */
#include "game/social/chat/LayerNotice.h"

#include "game/social/friend/FriendModel.h"

namespace orvane {

LayerNotice::LayerNotice() {
    ChatController::getInstance()->onSetNoticeView(this);
}

LayerNotice::~LayerNotice() {
    if (ChatController::hasInstance()) ChatController::getInstance()->onRemoveNoticeView();
}

void LayerNotice::onEnter() {
    Layer::onEnter();
    showNotice();
}

void LayerNotice::showNotice() {
    const SysNotice* next = FriendModel::getInstance()->getNextSysNotice();
    // Copied, because the pointer leads into a queue that later calls change.
    curNotice_ = next ? std::optional(*next) : std::nullopt;
}

} // namespace orvane
