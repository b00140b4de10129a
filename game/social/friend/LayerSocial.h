#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"

#include <vector>

namespace orvane {

class FriendCell;
class LayerAddFriend;

// The friend screen: the list with its count, the ways to the message box and the search, and a manage mode in which
// friends are ticked and deleted. The HUD owns it as a toolbar screen.
class LayerSocial final : public TransLayer, public Observer {
public:
    static LayerSocial* create() { return make<LayerSocial>(); }

    bool init() override;
    void onEnter() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void initMainUI();
    void showFriends();
    void showCount();
    void showMessageDot();

    void friendManageFunc() { judgeItemStateFunc(true); }
    void exitFriendManFunc() { judgeItemStateFunc(false); }
    void judgeItemStateFunc(bool managing);
    void friendDelFunc();
    std::vector<int> tickedIds() const;
    void updateDeleteButton();

    ListView* list_ = nullptr;
    std::vector<FriendCell*> cells_; // the list's items
    Widget* deleteButton_ = nullptr;
    RefPtr<LayerAddFriend> search_;
};

} // namespace orvane
