/*
 * Shows how far the gem suit has come, on widgets that the screen's layout already holds. An
 * update compares the steps now active with the count the model remembers, lights old steps at
 * once and new ones through an animation, then stores the new count. The description is a single
 * panel that is refilled for whichever star was tapped.
 */
#include "game/equipment/gems/GemSuitView.h"

#include "game/framework/Screen.h"
#include "game/framework/ui/Armatures.h"

namespace orvane {
namespace {

constexpr std::string_view kStarFlourish = "Ani_Xingzuobaoshi_jihuo";
constexpr int kStarFlourishZ = 9;
constexpr int kBallFlourishZ = 77;
constexpr Color kReachedColor{245, 224, 75};
constexpr Color kUnreachedColor{226, 226, 226};

void setLit(ImageView* star, bool lit) {
    star->loadTexture(ResourceUtils::getGemIconImgPath(lit ? "img_star_1" : "img_star_2"));
}

// The flourish takes itself off its parent when it ends, so callers need not keep it.
Armature* playOnce(Node* parent, std::string_view name, int z) {
    Armature* flourish = addCentered(parent, createArmature(name), z);
    flourish->playWithIndex(0, Armature::Once);
    flourish->removeOnComplete();
    return flourish;
}

} // namespace

GemSuitView::GemSuitView(Node* root, const std::function<void(SUIT_ATTRI_INDEX)>& onStarTapped)
    : root_(root), description_(root->find("Image_SkillBase")) {
    for (SUIT_ATTRI_INDEX step = 0; step < kStepCount; ++step) {
        stars_[step] = root->find<ImageView>("Image_star" + std::to_string(step + 1));
        // The lambda holds its own copies of the callback and the step, so the argument need not
        // outlive the constructor. Step 0 belongs to Image_star1.
        onTap(stars_[step], [=] { onStarTapped(step); });
    }
    hideDescription();
}

void GemSuitView::update() {
    GemModel* model = GemModel::getInstance();
    const int reached = model->checkoutSuitAttri();
    const int before = model->getPreSuitAttriNum();
    for (SUIT_ATTRI_INDEX step = 0; ImageView * star : stars_) {
        // A flourish that is still playing would light a star whose step has been lost since.
        star->removeChildByName(kStarFlourish);
        // Going from 1 step to 3, star 0 is lit at once, stars 1 and 2 light as their flourish
        // ends, and star 3 stays dark. Going from 3 to 1, only star 0 stays lit.
        setLit(star, step < std::min(before, reached));
        if (step >= before && step < reached)
            playOnce(star, kStarFlourish, kStarFlourishZ)->setCompleteListener([star] { setLit(star, true); });
        ++step;
    }
    if (reached > before) playOnce(root_->find("Panel_Crystal"), "Ani_xingzuoShuijingqiu", kBallFlourishZ);
    // Stored after the comparisons above, so the next update does not play the same flourishes
    // again.
    model->setPreSuitAttriNum(reached);

    // The bar runs from the first star to the last.
    const float share = static_cast<float>(std::max(reached - 1, 0)) / (kStepCount - 1);
    root_->find<LoadingBar>("ProgressBar_GemJointLevel")->setPercent(share * LoadingBar::kFull);
}

void GemSuitView::showDescription(SUIT_ATTRI_INDEX step) {
    const GemModel* model = GemModel::getInstance();
    std::string condition, bonus;
    model->getSuitAttriDes(condition, bonus, step);
    // A step is active when its index is below the count, so with 2 active, steps 0 and 1 get the
    // reached colour.
    const TextStyle style{font::Body, 22, step < model->checkoutSuitAttri() ? kReachedColor : kUnreachedColor};
    styleText(description_, "Label_SkillText1", style, condition);
    styleText(description_, "Label_SkillText2", style, bonus);
    // The star has another parent, so its centre goes through world space into the panel's own
    // before the arrow is lined up with it.
    const Vec2 star = description_->convertToNodeSpace(stars_[step]->getWorldBox().center());
    description_->find("Image_arrow")->setPositionX(star.x);
    description_->setVisible(true);
}

void GemSuitView::hideDescription() {
    description_->setVisible(false);
}

} // namespace orvane
