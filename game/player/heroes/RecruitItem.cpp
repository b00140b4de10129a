/*
 * Builds one recruit card by cloning the holder's pattern, then fills it as a choice or as already
 * recruited. A tap on a choice passes its skin type to the handler given at creation.
 */
#include "game/player/heroes/RecruitItem.h"

#include "game/framework/Screen.h"
#include "game/player/heroes/RoleModel.h"

namespace orvane {
namespace {

constexpr TextStyle kName{font::Body, 26, {216, 62, 42}};
constexpr TextStyle kCharacter{font::Body, 20, {189, 133, 105}};
constexpr TextStyle kRecruitedName{font::Body, 26, {234, 231, 195}};
constexpr TextStyle kRecruited{font::Title, 32, {229, 228, 131}, Outline{{147, 115, 81}, 3}};

constexpr const char* kPatternName = "BASE_ChoiceConstellation";

} // namespace

RecruitItem::RecruitItem(ROLE_APPEND_TYPE skinType, Widget* holder, ChoiceHandler onChosen)
    : skinType_(skinType), holder_(holder), onChosen_(std::move(onChosen)) {
    const Widget* pattern = holder ? getUINode()->find<Widget>(kPatternName) : nullptr;
    // No holder or no pattern leaves an empty card without size or tap handler.
    if (!pattern) return;
    Widget* base = pattern->clone();
    base->setAnchorPoint(anchor::kBottomLeft);
    // The clone brings the pattern's place in the layout along; here it has to sit at the card's
    // own corner.
    base->setPosition({});
    addChild(base);
    setAnchorPoint(anchor::kBottomLeft);
    setContentSize(base->getContentSize());

    const RoleAppend* skin = RoleModel::getInstance()->getRoleAppendByType(skinType);
    if (skin) find<ImageView>("IMG_Role")->loadTexture(ResourceUtils::getRoleSmallImgPath(skin->getResId()));
    if (skin && skin->getUsedState()) {
        showRecruited(*skin);
        // Leaves before onTap(), which is what keeps a worn skin from being chosen.
        return;
    }
    // No skin means the random entry, with fixed texts and the pattern's own picture.
    showChoice(skin ? skin->getName() : "随机一位", skin ? "性格:" + skin->getShortDes() : "???");
    onTap(base, [this] { itemClick(); });
}

void RecruitItem::itemClick() const {
    if (onChosen_) onChosen_(skinType_);
}

void RecruitItem::showChoice(const std::string& name, const std::string& character) {
    styleText(this, "Label_ConstellationName", kName, name);
    styleText(this, "Label_Character", kCharacter, character);
}

void RecruitItem::showRecruited(const RoleAppend& skin) {
    setShown(this, "IMG_Selected", true);
    styleText(this, "Label_ConstellationName_0", kRecruitedName, skin.getName());
    styleText(this, "Label_Recruited", kRecruited, "已招聘");
}

} // namespace orvane
