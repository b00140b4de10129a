/*
 * Shows a candidate item against the worn one and handles the two buttons of the row. updateParam
 * is the entry point and may be called again with another item, since the table reuses its rows;
 * it rewrites the tag, icon, buttons and attribute rows. A tap reads the id back from the tag and
 * looks the item up afresh, so no item pointer is kept. Taking off sends its request at once,
 * while replacing is left to the callback.
 */
#include "game/equipment/UIReplaceEquip.h"

#include "game/equipment/EquipController.h"
#include "game/equipment/EquipWidgets.h"
#include "game/framework/Screen.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

struct Trend {
    Color color;
    const char* arrow;
};

Trend trendOf(float change) {
    if (change > 0) return {kGainColor, "img_jiantou1"};
    if (change < 0) return {colors::kRed, "img_jiantou2"};
    return {colors::kBlack, "img_jiantou3"};
}

// The item's line of that kind, if it has gained the attribute yet.
const tagEquip_Attri_info* activeLine(const tagEquip_Param& item, EQUIP_ATTRI_TYPE type) {
    // A hidden line counts as missing, so callers treat an attribute not yet gained as having no
    // value.
    const auto line = std::ranges::find(item.attributes, type, &tagEquip_Attri_info::type);
    return line == item.attributes.end() || line->hidden ? nullptr : &*line;
}

} // namespace

UIReplaceEquip::UIReplaceEquip(ToolAction onReplace) : onReplace_(std::move(onReplace)) {
    initUI();
}

void UIReplaceEquip::initUI() {
    addLayout(this, "Ui_Equipment/Ui_Replacement_Info");
    onTap(this, "BTN_Replacement", [this] { onBtnClick(REPLACE_EQUIP_BTN_TAG::Replace); });
    onTap(this, "BTN_Unequip", [this] { onBtnClick(REPLACE_EQUIP_BTN_TAG::TakeOff); });
}

void UIReplaceEquip::onBtnClick(REPLACE_EQUIP_BTN_TAG tag) {
    tagTOOL_INFO* tool = EquipModel::getInstance()->getToolInfoById(getTag());
    // The item may have left the pack since the row was filled.
    if (!tool) return;
    if (tag == REPLACE_EQUIP_BTN_TAG::TakeOff)
        EquipController::getInstance()->sendOffMessage(tool->id, tool->wearer, tool->part);
    else if (onReplace_)
        onReplace_(tool);
}

void UIReplaceEquip::updateParam(const tagTOOL_INFO* tool) {
    // Null leaves the previous item's contents and tag in place.
    if (!tool) return;
    setTag(tool->id);
    showIcon(tool);

    const tagEquip_Param& worn = EquipModel::getInstance()->getCurCompareParam();
    // The two conditions are opposites, so one button shows at a time.
    setShown(this, "BTN_Replacement", tool->id != worn.id);
    setShown(this, "BTN_Unequip", tool->id == worn.id);
    showComparison(EquipModel::getEquipParam(tool), worn);
}

void UIReplaceEquip::showIcon(const tagTOOL_INFO* tool) {
    Node* holder = find("Panel_Icon");
    // A reused row still holds the icon of its former item.
    holder->removeAllChildren();
    UIToolItem* icon = addCentered(holder, UIToolItem::create(tool->templateId));
    if (!icon) return;
    icon->showOriName(true, colors::kWhite, true);
    icon->setStgLv(tool->level);
    if (const std::string sign = wearerSignPath(tool); !sign.empty()) icon->setWearerIcon(sign);
}

void UIReplaceEquip::showComparison(const tagEquip_Param& candidate, const tagEquip_Param& worn) {
    int row = 1;
    // Only the candidate's lines are walked, so an attribute that the worn item alone has gets no
    // row. row moves on only when a line is drawn, so skipped lines leave no gaps.
    for (const tagEquip_Attri_info& line : candidate.attributes) {
        const tagEquip_Attri_info* rival = activeLine(worn, line.type);
        // An attribute that is still to be gained matters only if the worn item already has it.
        if (row > kAttributeRows || (line.hidden && !rival)) continue;
        // A line of 0.5 against a worn 0.25 gives +0.25, shown in the gain colour. A hidden line
        // against a worn 0.25 counts as 0 and gives -0.25, shown in red. Without a rival the full
        // value is the gain.
        showRow(row++, &line, (line.hidden ? 0 : line.curValue) - (rival ? rival->curValue : 0));
    }
    // Blanks the rows left over, which in a reused row may still show the former item's
    // attributes.
    for (; row <= kAttributeRows; ++row)
        showRow(row, nullptr, 0);
}

void UIReplaceEquip::showRow(int row, const tagEquip_Attri_info* line, float change) {
    const std::string number = std::to_string(row);
    const Trend trend = trendOf(change);
    styleText(this, "Label_Property" + number, {font::Body}, line ? line->label : "");
    styleText(this, "Label_PropertyNumber" + number, {.font = font::Body, .color = trend.color},
              line ? StringFormat::floatToPerStr(line->curValue) : "");
    find<ImageView>("IMG_Change" + number)->loadTexture(ResourceUtils::getEquipImgPath(trend.arrow));
}

} // namespace orvane
