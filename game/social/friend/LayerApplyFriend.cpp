/*
 * Asks another player to be friends, with a short note. The tap on send passes the checked note
 * and the stored character id to FriendController, and the dialog closes itself when FriendModel
 * reports ApplicationSent.
 */
#include "game/social/friend/LayerApplyFriend.h"

#include "game/framework/Screen.h"
#include "game/social/friend/FriendController.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/FriendStyle.h"

namespace orvane {
namespace {

constexpr TextStyle kWords{font::Body, 24, colors::kBlack};
constexpr TextStyle kName{font::Body, 24, friend_style::kNameColor, Outline{colors::kWhite, 3}};

} // namespace

bool LayerApplyFriend::init() {
    setName("LayerApplyFriend");
    addLayout(this, "Ui_Social/Ui_MakeFriend_0");
    styleText(this, "Label_Text1", kWords);
    styleText(this, "Label_PlayerName", kName, nickname_);
    styleText(this, "Label_Text2", kWords);
    note_.replace(find<TextField>("TextField_InputName"), friend_style::input("留言不能超过十个字"));

    onTap(this, "BTN_Close", [this] { removeNextFrame(this); });
    onTap(this, "BTN_Send", [this] { send(); });
    observe<FriendModel>();
    return TransLayer::init();
}

void LayerApplyFriend::send() {
    // A note that yields no checked text sends nothing and leaves the dialog open.
    if (const auto note = note_.checkedText(friend_style::kMaxInputBytes))
        FriendController::getInstance()->onApplyFriend(*note, characterId_);
}

void LayerApplyFriend::updateSelf(const ObserverEvent& event) {
    // Other friend events reach this observer too and must not close it. If the server's reply is
    // not accepted, no event comes and the player can send again.
    if (event.typeAs<FRIEND_EVENT_TYPE>() != FRIEND_EVENT_TYPE::ApplicationSent) return;
    toast("申请成功");
    removeNextFrame(this);
}

} // namespace orvane
