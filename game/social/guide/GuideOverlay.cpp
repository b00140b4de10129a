/*
 * Builds the visible part of a step from its layout: the constructor loads it, finds the zone to
 * be marked and fills in the words, while portrait and marker wait for a derived class to ask for
 * them. A part is skipped when the layout or the data lacks it. Once in the scene, the overlay
 * checks its siblings on every update and hides while one of them waits for the player.
 */
#include "game/social/guide/GuideOverlay.h"

#include "engine/ui/LayoutLoader.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/CustomPop.h"
#include "game/framework/ui/SimpleRichText.h"
#include "game/framework/ui/UISkillTips.h"
#include "game/player/heroes/RoleModel.h"
#include "game/player/scene/LayerOfflineSettlement.h"

namespace orvane {
namespace {

constexpr int kTalkFontSize = 26;
constexpr float kRingScale = 0.667f;
constexpr float kHalfTurn = 180;
constexpr float kPopSeconds = 0.25f;
constexpr float kPopFromScale = 0.85f;

bool waitsForPlayer(const Node* node) {
    return dynamic_cast<const CustomPop*>(node) || dynamic_cast<const LayerOfflineSettlement*>(node) ||
           dynamic_cast<const UISkillTips*>(node);
}

Armature* playMarker(Node* panel, std::string_view name, Vec2 place) {
    Armature* marker = addArmature(panel, name, panel->getContentSize().at(place));
    marker->playWithIndex(0);
    return marker;
}

} // namespace

GuideOverlay::GuideOverlay(const std::string& canvName, int talkId) {
    addChild(LayoutLoader::getInstance()->load(ResourceUtils::getGuideResPath(canvName)));
    tapPanel_ = tryFind("Panel_TapAni");
    showTalk(talkId);
}

void GuideOverlay::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
    // Run at once, so that the overlay does not show for a frame above a box that is already
    // waiting.
    update(0);
}

void GuideOverlay::update(float) {
    // The check covers direct children of the parent, so a box nested deeper does not hide the
    // overlay.
    setVisible(std::ranges::none_of(getParent()->getChildren(), waitsForPlayer));
}

void GuideOverlay::showTalk(int talkId) {
    const Text* placeholder = tryFind<Text>("Label_Text");
    const RowData* talk = DataManager::getInstance()->searchGuideChatById(talkId);
    // Without a row for the talk, the placeholder stays as the layout has it.
    if (!placeholder || !talk) return;
    SimpleRichText::createOver(placeholder)->setString(talk->getStringData("info"), kTalkFontSize, colors::kBlack);

    Node* bubble = placeholder->getParent();
    bubble->setScale(kPopFromScale);
    bubble->runAction(act::ease(Ease::BackOut, act::scaleTo(kPopSeconds, 1)));
}

void GuideOverlay::showPortrait() {
    Node* panel = tryFind("Panel_Constellation");
    const RoleAppend* skin = RoleModel::getInstance()->getPlayerRoleAppend();
    if (!panel || !skin) return;
    Sprite* portrait = Sprite::create(ResourceUtils::getGuideNpcImgPath(skin->getResId()));
    // Half its own size: a picture of 200 by 300 is placed at (100, 150).
    portrait->setPosition(portrait->getContentSize().center());
    panel->addChild(portrait);
}

void GuideOverlay::showMarker(GUIDE_ANI_TYPE kind) {
    if (!tapPanel_) return;
    switch (kind) {
    case GUIDE_ANI_TYPE::Circle:
        return playMarker(tapPanel_, "Ani_newbiecircle", anchor::kCenter)->setScale(kRingScale);
    case GUIDE_ANI_TYPE::Finger: playMarker(tapPanel_, "Ani_Brevk_shouzhizhen", anchor::kBottomRight); return;
    case GUIDE_ANI_TYPE::FingerSlide:
        return playMarker(tapPanel_, "Ani_Brevk_shouzhizhen_HD", anchor::kTopLeft)->setRotation(kHalfTurn);
    case GUIDE_ANI_TYPE::None: return;
    }
}

} // namespace orvane
