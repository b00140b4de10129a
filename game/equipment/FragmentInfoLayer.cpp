/*
 * Fills a pop-up for one stack and sends the request to compose it. init passes the stack through
 * initUI and showResult, which read it on the spot, so the pointer has to be valid only during
 * creation. Pressing the button later needs nothing but the template id.
 */
#include "game/equipment/FragmentInfoLayer.h"

#include "game/equipment/EquipController.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/data/DataManager.h"
#include "game/framework/ui/CustomButton.h"

namespace orvane {
namespace {

constexpr int kShadeOpacity = 156;
constexpr TextStyle kAmount{font::Number, 22, colors::kWhite, Outline{colors::kBlack, 4}};
constexpr TextStyle kHeading{font::Body, 32, kHeadingColor, Outline{colors::kWhite, 4}};

} // namespace

bool FragmentInfoLayer::init(const tagTOOL_INFO* stack) {
    if (!ModalLayer::init()) return false;
    setName("FragmentInfoLayer");
    initUI(stack);
    return true;
}

void FragmentInfoLayer::initUI(const tagTOOL_INFO* stack) {
    openPopup(*this, "Ui_Equipment/Ui_EquipSynthesis", kShadeOpacity);
    showEquipIcon(this, stack);
    styleText(this, "Label_ItemNumber", kAmount, std::to_string(stack->amount));
    styleText(this, "Label_ItemName", kEquipNameStyle, stack->itemName);
    showResult(stack);
    // The id is copied into the handler because the stack itself may be gone from the model by the
    // time of the tap.
    onTap(CustomButton::create(find<Button>("BTN_Synthesis")),
          [this, templateId = stack->templateId] { onBtnComClicked(templateId); });
    showComposeState(this, stack->amount, EquipModel::getFragComNeedNum(stack));
}

void FragmentInfoLayer::showResult(const tagTOOL_INFO* stack) {
    // The stack's own labels are also named Label_ItemName and Label_ItemNumber, so the search
    // starts at this block to stay within the result's.
    Node* block = find("IMG_BaseInfo");
    styleText(block, "Label_InfoTitle", kHeading);
    block->find<ImageView>("IMG_ItemRank")
        ->loadTexture(ResourceUtils::getIconToolsPath("img_pinzhi_" + std::to_string(stack->itemQua)));

    // An output item that the tables lack gives null, and both labels are then blanked.
    const RowData* result = DataManager::getInstance()->searchToolById(stack->outputItem);
    styleText(block, "Label_ItemName", kInkStyle, result ? result->getStringData("itemName") : "");
    styleText(block, "Label_ItemNumber", kInkStyle,
              result ? StringFormat::format("(%d)", EquipModel::getInstance()->getSameEquipNum(stack->outputItem))
                     : "");
}

void FragmentInfoLayer::onBtnComClicked(int templateId) {
    EquipController::getInstance()->sendComposeMessage(templateId);
    // Closes without waiting for the answer, so the amounts shown are not refreshed here.
    dispose();
}

} // namespace orvane
