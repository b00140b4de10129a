/*
 * Shows one hero at a time in a gallery and asks for confirmation before the choice is sent.
 * init() builds both panels before anything is shown, because showHero() writes into both of them.
 * From then on just one panel is visible. The arrows change type_ and redraw, and the last button
 * hands type_ to LoginController, whose role login carries it to the game server.
 */
#include "game/account/login/LayerSelectRole.h"

#include "game/account/login/LoginController.h"
#include "game/framework/Screen.h"
#include "game/framework/utils/ResourceUtils.h"

#include <array>

namespace orvane {
namespace {

constexpr std::array<const char*, kHeroCount> kHeroNames{"白羊座", "金牛座", "双子座", "巨蟹座", "狮子座", "处女座",
                                                         "天秤座", "天蝎座", "射手座", "摩羯座", "水瓶座", "双鱼座"};

constexpr Outline kOutline{colors::kBlack, 4};
constexpr TextStyle kTitle{.font = font::Title, .outline = kOutline};
constexpr TextStyle kTip{.font = font::Body, .color = {214, 38, 76}};
constexpr TextStyle kQuestion{.font = font::Body, .outline = kOutline};
constexpr float kIconScale = 1.2f;

// Both ways of saying "no hero" stand for the first.
int numberOf(ROLE_APPEND_TYPE type) {
    return type == 0 || type == kNoSkin ? kFirstSkin : type;
}

} // namespace

std::string LayerSelectRole::getRoleImgByType(ROLE_APPEND_TYPE type) {
    return "Image/UI_Login/RoleForShow/img_role_" + std::to_string(numberOf(type)) + ".png";
}

std::string LayerSelectRole::getRoleIconByType(ROLE_APPEND_TYPE type) {
    return ResourceUtils::getConstellationImgPath(numberOf(type));
}

std::string LayerSelectRole::getRoleNameByType(ROLE_APPEND_TYPE type) {
    const int number = numberOf(type);
    // Hero numbers start at kFirstSkin and the array at 0, hence the subtraction. A number outside
    // the range gives an empty name, while the two path lookups above build a path from it
    // unchecked.
    return number >= kFirstSkin && number <= kLastSkin ? kHeroNames[number - kFirstSkin] : "";
}

bool LayerSelectRole::init() {
    buildGallery();
    buildConfirmation();
    showHero();
    showConfirmation(false);
    return true;
}

void LayerSelectRole::buildGallery() {
    gallery_ = addLayout(this, "UI_Login/UI_SelectConstellation");
    styleText(gallery_, "Label_TitleBase", kTitle);
    styleText(gallery_, "Label_Tips1", kTip);
    styleText(gallery_, "Label_Tips2", kTip);
    gallery_->find<Text>("Label_Name")->enableOutline(kOutline.color, kOutline.width);

    Node* frame = gallery_->find("Image_Base");
    picture_ = ImageView::create();
    // A position counts from the parent, so the picture must become a sibling of the frame to land
    // on the same spot. The frame then goes one step up in z order to be drawn over the picture's
    // edge.
    picture_->setPosition(frame->getPosition());
    frame->getParent()->addChild(picture_);
    frame->setLocalZOrder(picture_->getLocalZOrder() + 1);

    onTap(gallery_, "BTN_Left", [this] { turnPage(-1); });
    onTap(gallery_, "BTN_Right", [this] { turnPage(+1); });
    onTap(gallery_, "BTN_Confirm", [this] { showConfirmation(true); });
}

void LayerSelectRole::buildConfirmation() {
    confirmation_ = addLayout(this, "UI_Login/UI_Confirm");
    for (const char* line : {"Label_1", "Label_2", "Label_3"})
        styleText(confirmation_, line, kQuestion);
    confirmation_->find("Image_Constellation")->setScale(kIconScale);

    onTap(confirmation_, "BTN_back", [this] { showConfirmation(false); });
    onTap(confirmation_, "BTN_confirm", [this] { LoginController::getInstance()->handleSelectRole(type_); });
}

void LayerSelectRole::turnPage(int step) {
    // Wraps at both ends. Adding kHeroCount keeps the dividend from going negative, since % in C++
    // keeps the sign: from the first hero, -1 gives (0 - 1 + 12) % 12 = 11, the last one.
    type_ = static_cast<ROLE_APPEND_TYPE>(kFirstSkin + (type_ - kFirstSkin + step + kHeroCount) % kHeroCount);
    showHero();
}

void LayerSelectRole::showHero() {
    picture_->loadTexture(getRoleImgByType(type_));
    setText(gallery_, "Label_Name", getRoleNameByType(type_));
    // The hidden confirmation panel is kept up to date here, so opening it needs no refresh.
    confirmation_->find<ImageView>("Image_Constellation")->loadTexture(getRoleIconByType(type_));
}

void LayerSelectRole::showConfirmation(bool shown) {
    gallery_->setVisible(!shown);
    confirmation_->setVisible(shown);
}

} // namespace orvane
