/*
 * Draws what the equipment and gem screens have in common and keeps no state between calls. The
 * drawing functions find their widgets by name below the node passed in, so a pop-up has to go
 * through openPopup, which loads its layout, before it can be filled. splitIntoStacks touches no
 * widget: it only works out the amounts that become cells of the pack or the gem bag.
 */
#include "game/equipment/EquipWidgets.h"

#include "game/equipment/EquipModel.h"
#include "game/framework/Screen.h"
#include "game/framework/data/ItemIds.h"
#include "game/framework/ui/Armatures.h"
#include "game/framework/ui/ModalLayer.h"
#include "game/player/MainModel.h"

namespace orvane {
namespace {

constexpr std::string_view kHighlight = "Ani_Brevik_tongyongFG";

} // namespace

void openPopup(ModalLayer& popup, std::string_view layout, int shadeOpacity) {
    popup.setClickEmptyDispose(true);
    popup.setColor(colors::kBlack);
    popup.setOpacity(shadeOpacity);
    addLayout(&popup, layout);
    onTap(&popup, "BTN_Close", [&popup] { popup.dispose(); });
}

void showEquipIcon(Node* root, const tagTOOL_INFO* tool) {
    Node* icon = root->find("IMG_ItemBase");
    icon->setVisible(tool != nullptr);
    if (!tool) return;

    // The quality is the last part of the file name: a material of quality 3 loads
    // "btn_kuang_suipian3".
    const std::string frame = tool->itemTyp == item::Material ? "btn_kuang_suipian" : "btn_kuang_daoju";
    icon->find<ImageView>("IMG_Item")->loadTexture(ResourceUtils::getEquipImgPath(tool->templateId));
    icon->find<ImageView>("IMG_Border")
        ->loadTexture(ResourceUtils::getIconToolsPath(frame + std::to_string(tool->itemQua)));
    styleText(icon, "Label_UpgradeLv", kEquipLevelStyle,
              tool->level == 0 ? "" : StringFormat::format("+%d", tool->level));
}

std::string wearerSignPath(const tagTOOL_INFO* tool) {
    const ROLE_APPEND_TYPE skin = EquipModel::getEquipWearerType(tool);
    return skin == kNoSkin ? "" : ResourceUtils::getConstellationImgPath(skin);
}

void showShiningStones(Node* root) {
    styleText(root, "Label_Number", kStoneCountStyle, std::to_string(MainModel::getInstance()->getShiningStone()));
}

void showComposeState(Node* root, std::int64_t held, std::int64_t needed) {
    // Equal amounts are enough, so 10/10 enables the button and 9/10 does not.
    const bool enough = held >= needed;
    setUsable(root->find<Widget>("BTN_Synthesis"), enough);
    styleText(root, "Label_NeedNumber", {font::Number, 24, enough ? kGainColor : colors::kRed, Outline{colors::kWhite}},
              "(" + std::to_string(held) + "/" + std::to_string(needed) + ")");
}

void addHighlight(Node* parent, Vec2 position, int z) {
    // Refreshes call this repeatedly; taking the old light away first keeps one per parent.
    removeHighlight(parent);
    addArmature(parent, kHighlight, position, z)->playWithIndex(0, Armature::Loop);
}

void removeHighlight(Node* parent) {
    parent->removeChildByName(kHighlight);
}

std::vector<int> splitIntoStacks(int amount, int stackSize) {
    std::vector<int> stacks;
    // The step runs after the push, so back() has an element to read. An amount of zero or less
    // gives no cells.
    for (; amount > 0; amount -= stacks.back()) {
        // 250 pieces with a stack size of 99 give 99, 99 and 52. 1000 pieces with a stack size of
        // 1 give 99 cells of one and a last cell of 901.
        const bool isLast = stackSize < 1 || std::ssize(stacks) + 1 == kMostCellsOfAStack;
        stacks.push_back(isLast ? amount : std::min(amount, stackSize));
    }
    return stacks;
}

} // namespace orvane
