/*
 * Searches for players by name and lists the matches, each with a button that opens the
 * application dialog. A tap on find sends the request through FriendController; the SearchLoaded
 * event then has the list rebuilt from FriendModel. Closing resets the screen, because the same
 * object is shown again later.
 */
#include "game/social/friend/LayerAddFriend.h"

#include "game/framework/Screen.h"
#include "game/social/friend/FriendCell.h"
#include "game/social/friend/FriendController.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/FriendStyle.h"
#include "game/social/friend/LayerApplyFriend.h"

namespace orvane {
namespace {

constexpr TextStyle kNotFound{font::Body, 50, {199, 119, 54}};

} // namespace

bool LayerAddFriend::init() {
    setName("LayerAddFriend");
    addLayout(this, "Ui_Social/Ui_MakeFriend");
    list_ = find<ListView>("ListView_BaseList");
    notFound_ = styleText(this, "Label_NotFound", kNotFound);
    name_.replace(find<TextField>("TextField_InputName"), friend_style::input("输入玩家名称"));

    onTap(this, "BTN_Close", [this] { close(); });
    onTap(this, "BTN_Find", [this] { search(); });
    observe<FriendModel>();
    return TransLayer::init();
}

void LayerAddFriend::search() {
    // When checkedText yields no value, no request is sent and the current results stay.
    if (const auto name = name_.checkedText(friend_style::kMaxInputBytes))
        FriendController::getInstance()->onSearchFriend(*name);
}

void LayerAddFriend::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<FRIEND_EVENT_TYPE>() == FRIEND_EVENT_TYPE::SearchLoaded) updateListViewFunc();
}

void LayerAddFriend::updateListViewFunc() {
    const std::vector<FRIEND_INFO>& results = FriendModel::getInstance()->getSearchList();
    list_->removeAllItems();
    for (const FRIEND_INFO& player : results) {
        FriendCell* cell = FriendCell::create(player, FriendCell::Kind::SearchResult);
        // The id and name are copied into the handler, because the next search replaces the
        // model's list that player refers to.
        onTap(cell, "BTN_MackFriend", [this, id = player.characterId, name = player.nickname] {
            addChild(LayerApplyFriend::create(id, name), LayerApplyFriend::kZOrder);
        });
        list_->pushBackItem(cell);
    }
    list_->jumpToTop();
    notFound_->setVisible(results.empty());
    // The empty panel belongs to the time before a search; after one, an empty result shows the
    // not-found label instead.
    setShown(this, "Panel_Empty", false);
}

void LayerAddFriend::close() {
    // Without this reset the next opening would still show the old results and the typed name.
    list_->removeAllItems();
    name_.clear();
    notFound_->setVisible(false);
    setShown(this, "Panel_Empty", true);
    removeNextFrame(this);
}

} // namespace orvane
