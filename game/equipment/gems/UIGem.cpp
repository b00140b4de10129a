/*
 * Builds a gem button from its icon and, unless it is to be bare, adds a base, a frame, an amount
 * and a name as children. Those children are kept in one list, so the press states can hide them
 * all and leave the icon alone while the gem is held. The mark of a new kind follows a flag in
 * GemModel, read when the gem is built and cleared through addNewAni(false).
 */
#include "game/equipment/gems/UIGem.h"

#include "game/equipment/EquipWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"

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

UIGem* UIGem::create(const GemStone* stone, int num, bool noTexts) {
    return stone ? create(stone->templateId, stone->gemType, stone->itemName, num, noTexts) : nullptr;
}

// The id has to be set first: dress looks up the tool by it and addNewAni the held gem.
bool UIGem::init(int templateId, GEM_TYPE type, const std::string& name, int num, bool noTexts) {
    templateId_ = templateId;
    gemType_ = type;
    setName("Gem_" + std::to_string(templateId));
    loadTextureNormal(ResourceUtils::getGemIconImgPath(templateId));
    if (!noTexts) dress(name, num);
    setTouchEnabled(false);
    addNewAni(true);
    return true;
}

// Id, type and dressing are left out. The clone keeps type -1, so hasSlot is false, and the listed
// parts are the source's children, not its own.
void UIGem::copyProperties(const Node& source) {
    Button::copyProperties(source);
    const auto* gem = dynamic_cast<const UIGem*>(&source);
    if (!gem) return;
    gridContentSize_ = gem->gridContentSize_;
    oriPos_ = gem->oriPos_;
    clickEnable_ = gem->clickEnable_;
    isInlay_ = gem->isInlay_;
}

void UIGem::dress(const std::string& name, int num) {
    Text* count = createText(std::to_string(num), kAmount);
    count->setAnchorPoint(anchor::kRight);
    addDressing(count, kAmountAt, kTextZ);
    addDressing(createText(name, kName), kNameAt, kTextZ);

    const RowData* tool = DataManager::getInstance()->searchToolById(templateId_);
    // An id without a tool row counts as quality 1 and gets the frame btn_kuang_daoju1.
    addDressing(itemPicture("btn_kuang_daoju" + std::to_string(tool ? tool->getIntData("itemQua") : 1)), {}, kFrameZ);
    addDressing(itemPicture("img_icon_di_kuang_daoju5"), {}, kBaseZ);
    setGridContentSize(kGridSize);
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

void UIGem::enableClick(bool enabled) {
    setBright(enabled);
    setClickEnable(enabled);
}

void UIGem::setHeld(bool held) {
    held ? onPressStateChangedToPressed() : refreshPressState();
}

void UIGem::onPressStateChangedToNormal() {
    Button::onPressStateChangedToNormal();
    showDressing(true);
    // Undoes the faintness left by the disabled state.
    setOpacity(kOpaque);
}

void UIGem::onPressStateChangedToPressed() {
    Button::onPressStateChangedToPressed();
    showDressing(false);
}

void UIGem::onPressStateChangedToDisabled() {
    // Brings back the dressing of a gem disabled while held. The opacity must follow, because the
    // normal state resets it.
    onPressStateChangedToNormal();
    setOpacity(kFaintOpacity);
}

void UIGem::addNewAni(bool show) {
    GemModel* model = GemModel::getInstance();
    _Gem_Item* held = model->getGemItemById(getTemplateId());
    if (!held || !held->isNew) return;
    if (show) return addHighlight(this, getContentSize().center(), kNewMarkZ);
    // Cleared before the notice goes out, so a gem rebuilt in answer to it gets no mark.
    held->isNew = false;
    removeHighlight(this);
    model->notify(GEM_OBS_TYPE::NewFlagsCleared);
}

} // namespace orvane
