#include "game/social/guide/GuideLayer.h"

#include "engine/scene/ClippingNode.h"
#include "game/battle/skills/ActiveSkill.h"
#include "game/battle/skills/PlayerSkills.h"
#include "game/framework/ui/LayerWaiting.h"
#include "game/framework/utils/ResourceUtils.h"
#include "game/social/guide/GuideManager.h"

namespace orvane {
namespace {

constexpr std::string_view kSkillLayout = "Ui_Guidelines_skill2";
constexpr float kCastSeconds = 0.5f; // from letting go of the button to the skill's start

// False too while the skill is locked or cooling down, which no touch under the pointer could change.
bool isFirstSkillWaiting() {
    const auto skills = getActiveSkill();
    return !skills.empty() && skills.front()->getIsOpened() && skills.front()->isReady() &&
           !skills.front()->isRunning();
}

} // namespace

GuideLayer::GuideLayer(const std::string& canvName, int talkId, bool isForced, GUIDE_ANI_TYPE marker)
    : GuideOverlay(canvName, talkId), teachesSkill_(canvName == kSkillLayout),
      maskImage_(tapPanel_ ? tryFind("IMG_Mask") : nullptr) {
    showPortrait();
    showMarker(marker);
    if (maskImage_ && maskImage_->isVisible()) addSpotlight();
    if (teachesSkill_) checkSkillIn(0); // the last wave may have ended, and taken the pointer, right after the cast
    if (!isForced && !teachesSkill_) return;

    listener_ = addTouchListener({.swallow = true,
                                  .began = [this](const Touch& touch) { return onTouchBegan(touch); },
                                  .ended = [this](const Touch& touch) { onTouchEnded(touch); }});
}

// What is added to it shows inside the zone only.
void GuideLayer::addSpotlight() {
    Sprite* stencil = Sprite::create(ResourceUtils::getIconGlobalPath("img_quanquandi.png"));
    stencil->setScale(tapPanel_->getScale());
    stencil->setPosition(tapPanel_->getParent()->convertToWorldSpace(tapPanel_->getPosition()));
    addChild(ClippingNode::create(stencil), -1);
}

bool GuideLayer::onTouchBegan(const Touch& touch) {
    if (!isVisible()) return false;
    // While a reply is due, the busy overlay would keep the tap from the button that it is meant for.
    beganInZone_ = isInZone(touch) && !LayerWaiting::isShown();
    listener_->setSwallowTouches(!maskImage_ || !beganInZone_);
    return true;
}

void GuideLayer::onTouchEnded(const Touch& touch) {
    listener_->setSwallowTouches(true); // or the wheel could scroll the zone's button away
    if (teachesSkill_) return checkSkillIn(kCastSeconds);
    if (beganInZone_ && isInZone(touch)) leave();
}

bool GuideLayer::isInZone(const Touch& touch) const {
    return !maskImage_ || tapPanel_->containsWorldPoint(touch.location);
}

void GuideLayer::checkSkillIn(float seconds) {
    const auto check = [this] {
        if (!isFirstSkillWaiting()) leave();
    };
    scheduleOnce("ChatLayer-callBack", check, seconds);
}

void GuideLayer::leave() {
    removeFromParent();
    GuideManager::getInstance()->next();
}

} // namespace orvane
