/*
 * Builds one player's row from the layout and fills in its pictures and texts once, in the
 * constructor; a change in the player's data needs a new cell. The kind decides which buttons
 * show, and managing friends then swaps BTN_Access for the check box.
 */
#include "game/social/friend/FriendCell.h"

#include "game/framework/Screen.h"
#include "game/framework/utils/ValueUnit.h"
#include "game/social/friend/FriendModel.h"
#include "game/social/friend/FriendStyle.h"

namespace orvane {
namespace {

constexpr int kPortraitBase = 10000;

constexpr TextStyle kName{font::Body, 26, friend_style::kNameColor, Outline{colors::kWhite, 4}};
constexpr TextStyle kDamage{font::Number, 26, {79, 193, 220}, Outline{colors::kWhite, 3}};
constexpr TextStyle kIntimacy{font::Number, 28, colors::kWhite};
constexpr TextStyle kOnline{font::Body, 24, {50, 101, 231}};

} // namespace

FriendCell::FriendCell(const FRIEND_INFO& player, Kind kind) {
    addLayout(this, "Ui_Social/Ui_Social_Unit");
    setTag(player.characterId);
    checkBox_ = find<CheckBox>("CheckBox_Select");

    find<ImageView>("IMG_Constellation")->loadTexture(getRoleImgPath(player.skinType));
    find<ImageView>("IMG_ConstellationLogo")->loadTexture(ResourceUtils::getConstellationImgPath(player.skinType));
    find<ImageView>("IMG_Vip")->loadTexture(FriendModel::getChatVipIcon(player.vipLevel));
    friend_style::fitName(styleText(this, "Label_PlayerName", kName, player.nickname));
    styleText(this, "Label_OnLine", kOnline)->setVisible(player.isOnline);
    styleText(this, "Label_DPS", kDamage, ValueUnit(player.totalAtk, "").toString(false));
    styleText(this, "Label_Relationship", kIntimacy, std::to_string(player.intimacy));

    setShown(this, "IMG_BaseRelationship", kind == Kind::Friend);
    setShown(this, "BTN_Access", kind == Kind::Friend);
    setShown(this, "BTN_MackFriend", kind == Kind::SearchResult);
}

std::string FriendCell::getRoleImgPath(int skinType) {
    // Skin type 3 uses portrait 10003.
    return ResourceUtils::getRoleSmallImgPath(kPortraitBase + skinType);
}

void FriendCell::setManaged(bool managed) {
    // For cells of kind Friend: ending management shows BTN_Access whatever the kind.
    setShown(this, "BTN_Access", !managed);
    checkBox_->setVisible(managed);
}

bool FriendCell::isTicked() const {
    // A hidden box keeps its tick, so visibility is checked too; otherwise a tick left from
    // earlier managing would still count.
    return checkBox_->isVisible() && checkBox_->isSelected();
}

} // namespace orvane
