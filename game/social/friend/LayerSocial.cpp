/*
 * Shows the friend list with its count and leads to the message box, the search and the manage
 * mode for deleting. Entering requests fresh data, and the events from FriendModel then rebuild
 * the cells, the count and the message mark. In manage mode the ticks on the cells decide which
 * ids are deleted and whether the delete button can be pressed. The cell pointers kept here mirror
 * the list's items, so both must be refilled together.
 */
#include "game/social/friend/LayerSocial.h"

#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/player/MainModel.h"
#include "game/player/scene/MainInfoLayer.h"
#include "game/social/friend/FriendCell.h"
#include "game/social/friend/FriendController.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/LayerAddFriend.h"
#include "game/social/friend/LayerMessage.h"

namespace orvane {
namespace {

constexpr int kBaseFriendMax = 30;
constexpr int kSearchZ = 4;
constexpr int kMessageBoxZ = 1;
constexpr int kIdleButtonOpacity = 135;

constexpr TextStyle kCount{font::Number, 23, colors::kBlack, Outline{colors::kWhite, 3}};

int friendMax() {
    // The bonus is read from the row one above the VIP level. With a friendNumber of 10 the limit
    // is 30 + 10 = 40; without a row it stays 30.
    const RowData* vip = DataManager::getInstance()->searchVIPById(MainModel::getInstance()->getVipLv() + 1);
    return kBaseFriendMax + (vip ? vip->getIntData("friendNumber") : 0);
}

} // namespace

bool LayerSocial::init() {
    setName("LayerSocial");
    initMainUI();
    observe<FriendModel>();
    return TransLayer::init();
}

void LayerSocial::initMainUI() {
    addLayout(this, "Ui_Social/Ui_Social");
    list_ = find<ListView>("ListView_BaseList");
    // Created once and held by search_, so it outlives each removal and can be added again. The
    // message box is made anew for every tap.
    search_ = LayerAddFriend::create();
    styleText(this, "Label_Social", kScreenTitle);
    styleText(this, "Label_8", kCount);

    onTap(this, "BTN_Clouse", MainInfoLayer::closeToolbarScreen);
    onTap(this, "BTN_Message", [this] { addChild(LayerMessage::create(), kMessageBoxZ); });
    onTap(this, "BTN_AddFriends", [this] { addChild(search_, kSearchZ); });
    onTap(this, "BTN_Management", [this] { friendManageFunc(); });
    onTap(this, "BTN_Exit", [this] { exitFriendManFunc(); });
    deleteButton_ = onTap(this, "BTN_Delete", [this] { friendDelFunc(); });
}

void LayerSocial::friendDelFunc() {
    CustomPop::confirm("将删除选中的所有好友，是否继续?",
                       [ids = tickedIds()] { FriendController::getInstance()->onDeleteFriend(ids); });
}

void LayerSocial::onEnter() {
    TransLayer::onEnter();
    FriendModel::initData();
    // Shows the count from the model's current list until the reply arrives.
    showCount();
}

void LayerSocial::updateSelf(const ObserverEvent& event) {
    using enum FRIEND_EVENT_TYPE;
    switch (event.typeAs<FRIEND_EVENT_TYPE>()) {
    case FriendsLoaded:
    // The fallthrough is intended: both events redraw the friends and then the message mark.
    case ApplicationAnswered: showFriends(); [[fallthrough]];
    case MessagesLoaded: return showMessageDot();
    // The rebuilt cells are new, so manage mode is applied to them again and the player can go on
    // deleting.
    case FriendsDeleted: showFriends(); return friendManageFunc();
    default: return;
    }
}

void LayerSocial::showFriends() {
    list_->removeAllItems();
    // These raw pointers refer to the items just removed, so they must go before anything walks
    // over cells_.
    cells_.clear();
    for (const FRIEND_INFO& player : FriendModel::getInstance()->getFriendList()) {
        FriendCell* cell = cells_.emplace_back(FriendCell::create(player, FriendCell::Kind::Friend));
        cell->find<CheckBox>("CheckBox_Select")->setToggleHandler([this](CheckBox*, bool) { updateDeleteButton(); });
        list_->pushBackItem(cell);
    }
    setShown(list_->getParent(), "Panel_Empty", cells_.empty());
    showCount();
    // The new cells replace the old ticks, so the button's state is worked out again.
    updateDeleteButton();
}

void LayerSocial::showCount() {
    const std::size_t count = FriendModel::getInstance()->getFriendList().size();
    setText(this, "Label_8", std::to_string(count) + "/" + std::to_string(friendMax()));
}

void LayerSocial::showMessageDot() {
    // The mark stands for any message in the box, not just for applications.
    setShown(this, "IMG_New", !FriendModel::getInstance()->getMessageList().empty());
}

void LayerSocial::judgeItemStateFunc(bool managing) {
    deleteButton_->setVisible(managing);
    setShown(this, "BTN_Exit", managing);
    setShown(this, "BTN_Message", !managing);
    setShown(this, "BTN_Management", !managing);
    for (FriendCell* cell : cells_)
        cell->setManaged(managing);
    updateDeleteButton();
}

std::vector<int> LayerSocial::tickedIds() const {
    std::vector<int> ids;
    for (const FriendCell* cell : cells_)
        if (cell->isTicked()) ids.push_back(cell->getTag());
    return ids;
}

void LayerSocial::updateDeleteButton() {
    const bool hasSelected = !tickedIds().empty();
    // With nothing ticked the button is dimmed and takes no touch, so it opens no dialog for an
    // empty selection.
    deleteButton_->setTouchEnabled(hasSelected);
    deleteButton_->setOpacity(hasSelected ? kOpaque : kIdleButtonOpacity);
}

} // namespace orvane
