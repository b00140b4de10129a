#include "game/equipment/gems/UIGem.h"

#include "game/equipment/EquipWidgets.h"
#include "game/framework/Screen.h"

namespace orvane {
namespace {

enum Depth { kBaseZ = -2, kFrameZ = 0, kNewMarkZ = 7, kTextZ = 10 };

constexpr TextStyle kAmount{font::Number, 22, colors::kBlack, Outline{colors::kWhite, 4}};
constexpr TextStyle kName{font::Body, 22, {152, 119, 76}};
// From the gem's middle.
constexpr Vec2 kAmountAt{42, -32};
constexpr Vec2 kNameAt{0, -68};
constexpr int kFaintOpacity = 50;

ImageView* itemPicture(const std::string& name) {
    return ImageView::create(ResourceUtils::getIconToolsPath(name));
}

} // namespace

UIGem::UIGem(GemStone* stone) : stone_(stone) {
    setName("Gem_" + std::to_string(stone->templateId));
    loadTextureNormal(ResourceUtils::getGemIconImgPath(stone->templateId));
    setTouchEnabled(false);
    addNewAni(true);
}

UIGem* UIGem::createCell(GemStone* stone, int amount) {
    UIGem* cell = createBare(stone);
    Text* count = createText(std::to_string(amount), kAmount);
    count->setAnchorPoint(anchor::kRight);
    cell->addDressing(count, kAmountAt, kTextZ);
    cell->addDressing(createText(stone->itemName, kName), kNameAt, kTextZ);
    cell->addDressing(itemPicture("btn_kuang_daoju" + std::to_string(stone->itemQua)), {}, kFrameZ);
    cell->addDressing(itemPicture("img_icon_di_kuang_daoju5"), {}, kBaseZ);
    return cell;
}

void UIGem::addDressing(Node* part, Vec2 offset, int z) {
    part->setPosition(getContentSize().center() + offset);
    addChild(part, z);
    dressing_.push_back(part);
}

void UIGem::showDressing(bool shown) {
    for (Node* part : dressing_)
        part->setVisible(shown);
}

void UIGem::setHeld(bool held) {
    held ? onPressStateChangedToPressed() : refreshPressState();
}

void UIGem::onPressStateChangedToNormal() {
    Button::onPressStateChangedToNormal();
    showDressing(true);
    setOpacity(kOpaque);
}

void UIGem::onPressStateChangedToPressed() {
    Button::onPressStateChangedToPressed();
    showDressing(false);
}

void UIGem::onPressStateChangedToDisabled() {
    onPressStateChangedToNormal();
    setOpacity(kFaintOpacity);
}

void UIGem::addNewAni(bool show) {
    GemModel* model = GemModel::getInstance();
    _Gem_Item* held = model->getGemItemById(getTemplateId());
    if (!held || !held->isNew) return;
    if (show) return addHighlight(this, getContentSize().center(), kNewMarkZ);
    held->isNew = false;
    removeHighlight(this);
    model->notify(GEM_OBS_TYPE::NewFlagsCleared);
}

} // namespace orvane
