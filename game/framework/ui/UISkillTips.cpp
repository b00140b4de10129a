/*
 * Builds the whole bubble in init: touch handling from the base, then the layout, the place and
 * the texts. It adds itself to the running scene on the way, so the caller has nothing to add, and
 * without a running scene init fails before anything is built.
 */
#include "game/framework/ui/UISkillTips.h"

#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"

namespace orvane {
namespace {

constexpr float kRightMargin = 50;
constexpr TextStyle kName{.font = font::Body, .color = {245, 224, 75}, .outline = Outline{}};
constexpr TextStyle kPlain{.font = font::Body};

} // namespace

UISkillTips::UISkillTips(int skillId, Vec2 point, std::string unlockText)
    : skillId_(skillId), point_(point), unlockText_(std::move(unlockText)) {}

bool UISkillTips::init() {
    if (!runningScene() || !ModalLayer::init()) return false;
    setName("UISkillTips");
    setClickEmptyDispose(true);
    initUI();
    showInfo();
    return true;
}

void UISkillTips::initUI() {
    // The layer takes the layout's size before pointAt, which reads the bubble's width from it.
    setContentSize(addLayout(this, "Ui_Role/Ui_SkillTips")->getContentSize());
    pointAt(point_);
    runningScene()->addChild(this, zorder::kPopup);
}

// Near the right edge the bubble gives way to the left, and its arrow slides right to stay on the point.
void UISkillTips::pointAt(Vec2 point) {
    Node* arrow = find("IMG_Arrow");
    if (!arrow) return;
    const float width = getContentSize().width;
    // Read before the arrow moves, as the bubble's place is worked out from the arrow's place in
    // the layout.
    const float arrowX = arrow->getPositionX();
    // On a screen 960 wide, take a bubble of 300 with its arrow at 30 and a point at 700. The
    // overflow is 700 + 300 + 50 - 960 = 90, the arrow moves to 120 and the bubble to 700 - 90 -
    // 30 = 580, so the arrow is at 700 again.
    const float overflow = std::max(0.f, point.x + width + kRightMargin - visibleSize().width);
    arrow->setPositionX(std::min(arrowX + overflow, width));
    setPosition(point.x - overflow - arrowX, point.y);
}

void UISkillTips::showInfo() {
    const RowData* skill = DataManager::getInstance()->searchSkillById(skillId_);
    styleText(this, "Label_SkillName", kName, skill ? skill->getStringData("name") : "");
    styleText(this, "Label_SkillInfo", kPlain, skill ? skill->getStringData("tips") : "");

    const bool unlocked = unlockText_.empty();
    Text* caption = styleText(this, "Label_Skillopen", kPlain, unlocked ? "已解锁" : "解锁等级:");
    const Text* level = styleText(this, "Label_SkillOpenLevel", kPlain, unlockText_);
    // A locked skill's caption takes the colour that the level's label has; either label may be
    // missing from the layout.
    if (caption && level) caption->setColor(unlocked ? colors::kGreen : level->getColor());
}

} // namespace orvane
