/*
 * Builds an item's icon from stacked pictures and labels. init() reads the item's table row and
 * makes the base, border and main picture; the other parts are made when a setter first needs
 * them, and a null pointer means that a part does not exist yet. The setters share addPart(),
 * which places a part relative to the middle, and loadPicture() and showMark(), which create a
 * picture on demand and reuse it afterwards.
 */
#include "game/player/items/UIToolItem.h"

#include "game/framework/Screen.h"

namespace orvane {
namespace {

// Offsets from the icon's middle.
constexpr Vec2 kWearerAt{-26, 47};
// The level is anchored at its left edge and the amount at its right, so longer texts grow towards
// the middle of the icon.
constexpr Vec2 kLevelAt{-49, -32};
constexpr Vec2 kAmountAt{42, -32};
constexpr Vec2 kNameAt{0, -71};
constexpr Vec2 kVipTagAt{-25, 25};
constexpr Vec2 kFragmentMarkAt{25, 25};

constexpr float kWearerScale = 0.75f;
constexpr float kNameFontSize = 20;
// Centred on the 106-wide icon, this leaves a rim of 7 uncovered on each side.
constexpr Size kMaskSize{92, 92};
constexpr int kMaskOpacity = 128;
constexpr TextStyle kLevelStyle{font::Number, 26, {255, 232, 37}, Outline{}};

} // namespace

bool UIToolItem::init(int templateId) {
    // The count is left at 0, since the amount on show comes from setNum().
    std::optional<tagITEM_INFO> info = tagITEM_INFO::create(templateId, 0);
    if (!info) return false;
    info_ = std::move(*info);
    initUI();
    return true;
}

void UIToolItem::initUI() {
    setAnchorPoint(anchor::kCenter);
    setContentSize(kSize);
    setBaseImg("img_icon_di_kuang_daoju5");
    // setBorderImg() appends the quality, so an ordinary item of quality 3 gets
    // "btn_kuang_daoju3". info_ must be filled by then.
    setBorderImg(info_.isFragment() ? "btn_kuang_suipian" : "btn_kuang_daoju");
    loadPicture(icon_, ResourceUtils::getIconToolsPath(info_.resId), kIconZ);
}

// Offsets count from the centre at (53, 53), so the amount's right edge lands at (95, 21).
void UIToolItem::addPart(Node* part, Depth z, Vec2 offset, Vec2 anchorPoint) {
    part->setAnchorPoint(anchorPoint);
    part->setPosition(kSize.center() + offset);
    addChild(part, z);
}

// Takes the member pointer by reference so that it can fill it in. Depth and offset count only
// when the picture is made; later calls just change the texture.
void UIToolItem::loadPicture(ImageView*& picture, const std::string& path, Depth z, Vec2 offset) {
    if (!picture) addPart(picture = ImageView::create(), z, offset);
    picture->loadTexture(path);
}

// Hiding a mark that was never shown creates nothing. The path is read only when the mark is made.
// Marks lie above the mask, so a shaded item still shows them undimmed.
void UIToolItem::showMark(ImageView*& mark, bool show, const std::string& path, Vec2 offset) {
    if (show && !mark) loadPicture(mark, path, kMarkZ, offset);
    if (mark) mark->setVisible(show);
}

void UIToolItem::setBaseImg(const std::string& name) {
    loadPicture(base_, ResourceUtils::getIconToolsPath(name), kBaseZ);
}

void UIToolItem::setBorderImg(const std::string& name) {
    loadPicture(border_, ResourceUtils::getIconToolsPath(name + std::to_string(info_.quality)), kBorderZ);
}

void UIToolItem::setBgImg(bool show, const std::string& name) {
    if (show) loadPicture(background_, ResourceUtils::getIconToolsPath(name), kBackgroundZ);
    if (background_) background_->setVisible(show);
}

// Needs no null check, because init() always makes the main picture.
void UIToolItem::setMainIconScale(float scale) {
    icon_->setScale(scale);
}

void UIToolItem::setWearerIcon(const std::string& path) {
    loadPicture(wearer_, path, kLabelZ, kWearerAt);
    wearer_->setScale(kWearerScale);
}

void UIToolItem::setStgLv(int level) {
    if (!levelLabel_) addPart(levelLabel_ = createText("", kLevelStyle), kLabelZ, kLevelAt, anchor::kLeft);
    levelLabel_->setString(StringFormat::format("+%d", level));
}

void UIToolItem::setNum(const std::string& text, int fontSize, Color color) {
    // Returning here keeps the former amount on show instead of blanking it.
    if (text.empty()) return;
    if (!amountLabel_) {
        // Font size and colour are taken from the first call that has a text; later calls change
        // only the text.
        amountLabel_ = createText("", {font::Number, static_cast<float>(fontSize), color, Outline{}});
        addPart(amountLabel_, kLabelZ, kAmountAt, anchor::kRight);
    }
    amountLabel_->setString(text);
}

void UIToolItem::setName(const std::string& text, Color color, bool outlined) {
    if (text.empty()) return;
    if (!nameLabel_) addPart(nameLabel_ = createText("", {font::Body, kNameFontSize, color}), kLabelZ, kNameAt);
    nameLabel_->setString(text);
    if (outlined) outlineText(nameLabel_);
}

void UIToolItem::showOriName(bool show, Color color, bool outlined) {
    if (show)
        setName(info_.name, color, outlined);
    else if (nameLabel_)
        removeChild(std::exchange(nameLabel_, nullptr));
}

void UIToolItem::setMaskIcon(const std::string& path) {
    // The first call decides how the mask looks; a later path has no effect.
    if (mask_) return;
    addPart(mask_ = Panel::create(kMaskSize), kMaskZ);
    if (path.empty())
        mask_->setBackgroundColor(colors::kBlack, kMaskOpacity);
    else
        mask_->setBackgroundImage(path);
}

void UIToolItem::setMaskFlag(bool show) {
    // Puts up the plain shade only if there is no mask yet, so a picture set earlier through
    // setMaskIcon() is shown again as it was.
    if (show) setMaskIcon("");
    if (mask_) mask_->setVisible(show);
}

void UIToolItem::setBingoFlag(bool show) {
    showMark(tick_, show, "Image/Icon/img_gou.png");
}

void UIToolItem::setFixSignFlag(bool show) {
    showMark(resignMark_, show, "Image/Icon/img_buling.png");
}

void UIToolItem::setChipFlag(bool show) {
    showMark(fragmentMark_, show, "Image/Icon/img_kuang_suipian_s.png", kFragmentMarkAt);
}

void UIToolItem::setVipTagFlag(int vipLevel, bool show) {
    showMark(vipTag_, show, StringFormat::format("Image/Icon/VipTag/img_double_v%d.png", vipLevel), kVipTagAt);
}

} // namespace orvane
