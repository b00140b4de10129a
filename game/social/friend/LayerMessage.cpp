/*
 * Shows the messages held by FriendModel, one cell each, and lets the player answer applications.
 * The list is built on entering and rebuilt on each MessagesLoaded event. An answer goes out
 * through FriendController, whose reply makes the model reload the messages, and that brings the
 * rebuilt list here.
 */
#include "game/social/friend/LayerMessage.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/ToolbarScreen.h"
#include "game/social/friend/FriendController.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/FriendStyle.h"

namespace orvane {
namespace {

constexpr TextStyle kName{font::Body, 26, friend_style::kNameColor};
constexpr TextStyle kBehaviour{font::Body, 26, colors::kBlack};
constexpr TextStyle kNote{font::Body, 24, {156, 20, 65}};
constexpr TextStyle kDate{font::Body, 22, {173, 144, 89}};
constexpr TextStyle kPoints{font::Number, 26, colors::kBlack, Outline{colors::kWhite, 4}};

std::string getDateFormatFunc(const std::string& time) {
    // Keeps the part before the first space, which drops the time of day. Without a space, find
    // returns npos and the whole text remains.
    return time.substr(0, time.find(' '));
}

void fillApplication(Widget* cell, const MESSAGE_INFO& message) {
    setShown(cell, "Panel_MakeFriends", true);
    // Cuts through the first colon only: "Ann:a:b" leaves "a:b". Without a colon npos + 1 wraps to
    // 0 and the content stays whole.
    styleText(cell, "Label_Message", kNote, "留言:" + message.content.substr(message.content.find(':') + 1));
    for (const auto& [button, accepts] : {std::pair("BTN_Yes", true), {"BTN_No", false}})
        onTap(cell, button, [accepts = accepts, id = message.fromId] {
            FriendController::getInstance()->onApplyFriendResult(accepts, id);
        });
}

void fillPresent(Widget* cell, const MESSAGE_INFO& message) {
    setShown(cell, "Panel_FreeAndLike", true);
    // A like gets the button and a gift the item panel. Applications never come here, as
    // getItemFunc sends them to fillApplication.
    setShown(cell, message.msgType == FriendMessageType::Like ? "BTN_Access" : "Panel_Item", true);
    styleText(cell, "Label_FriendPoint", kPoints, "");
    styleText(cell, "Label_CharmPoint", kPoints, "");
}

// Null for a kind of message that the box does not show.
Widget* getItemFunc(const MESSAGE_INFO& message) {
    // The shown kinds are the contiguous values 3 to 5, so a range test is enough: 2 or 6 gives
    // null. A new kind outside that range needs this line changed.
    if (message.msgType < FriendMessageType::Like || message.msgType > FriendMessageType::Application) return nullptr;

    Widget* cell = loadLayout("Ui_Social/Ui_Message_Unit");
    cell->setTag(message.fromId);
    Text* name = styleText(cell, "Label_PlayerName", kName, message.nickname);
    friend_style::fitName(name);
    Text* behaviour = styleText(cell, "Label_PlayerBehavior", kBehaviour);
    // Must follow fitName, since the bounding box reflects the scale. A name 220 wide is scaled by
    // 176 / 220 = 0.8, so the text after it moves right by 176.
    behaviour->setPositionX(behaviour->getPositionX() + name->getBoundingBox().size.width);
    styleText(cell, "Label_Time", kDate, getDateFormatFunc(message.createTime));

    if (message.msgType == FriendMessageType::Application)
        fillApplication(cell, message);
    else
        fillPresent(cell, message);
    return cell;
}

} // namespace

bool LayerMessage::init() {
    setName("LayerMessage");
    addLayout(this, "Ui_Social/Ui_Message");
    list_ = find<ListView>("ListView_FriendsList");
    styleText(this, "Label_Social", kScreenTitle);
    onTap(this, "BTN_Clouse", [this] { removeNextFrame(this); });
    observe<FriendModel>();
    return Layer::init();
}

void LayerMessage::onEnter() {
    Layer::onEnter();
    // Shows what the model already holds, without sending a request.
    updateMsgListFunc();
}

void LayerMessage::updateSelf(const ObserverEvent& event) {
    if (event.typeAs<FRIEND_EVENT_TYPE>() == FRIEND_EVENT_TYPE::MessagesLoaded) updateMsgListFunc();
}

void LayerMessage::updateMsgListFunc() {
    list_->removeAllItems();
    for (const MESSAGE_INFO& message : FriendModel::getInstance()->getMessageList())
        list_->pushBackItem(getItemFunc(message));
    setShown(this, "Panel_Empty", list_->getItemCount() == 0);
}

} // namespace orvane
