/*
 * Shows one piece of equipment and turns its buttons into strengthening requests. It keeps the
 * item's id and looks the record up in EquipModel whenever it is needed, because the item may
 * leave the pack while the popup is open. init sets up the fixed parts and fills in the values
 * once; after that a button sends a request through EquipController, and the model's Strengthened
 * event makes updateSelf fill them in again.
 */
#include "game/equipment/EquipInfoLayer.h"

#include "game/equipment/EquipController.h"
#include "game/equipment/EquipModel.h"
#include "game/equipment/EquipWidgets.h"
#include "game/framework/Screen.h"
#include "game/framework/ui/LayerLackTool.h"
#include "game/player/items/UIToolItem.h"

namespace orvane {
namespace {

constexpr int kShadeOpacity = 156;
constexpr int kLevelsAtOnce = 10;
constexpr TextStyle kHeading{.font = font::Body, .color = kHeadingColor, .outline = Outline{colors::kWhite, 4}};
constexpr Color kLockedColor{156, 156, 156};

constexpr float kMaterialScale = 0.7f;
constexpr float kMaterialGap = 10;
constexpr int kPriceFontSize = 22;
constexpr Vec2 kStockAt{0, -100}; // from the icon's middle
constexpr int kStockZ = 4;

// A material with its price and what the player holds of it; a tap tells where to get more.
UIToolItem* createMaterialIcon(int material, std::int64_t needed) {
    UIToolItem* icon = UIToolItem::create(material);
    if (!icon) return nullptr;
    icon->setScale(kMaterialScale);
    icon->setNum(std::to_string(needed), kPriceFontSize, colors::kWhite);
    icon->showOriName(true, colors::kWhite, true);

    // Kept as a function so that a tap counts the stock afresh instead of passing on the number
    // drawn when the icon was made.
    const auto countHeld = [material] { return EquipModel::getInstance()->getStrgMaterialNum(material); };
    const std::int64_t held = countHeld();
    // Reads as held/needed: 30/20 is green and 10/20 is red, while an exact match counts as
    // enough.
    Text* stock = createText(std::to_string(held) + "/" + std::to_string(needed),
                             {font::Number, 24, held >= needed ? colors::kGreen : colors::kRed});
    stock->setPosition(icon->getContentSize().center() + kStockAt);
    icon->addChild(stock, kStockZ);

    onTap(icon, [=] {
        runningScene()->addChild(LayerLackTool::create(material, static_cast<int>(countHeld())), zorder::kPopup);
    });
    return icon;
}

// A default row has empty texts, which updateAttriShow uses to blank the places that have no
// attribute.
struct AttributeRow {
    std::string label;
    std::string value;
    Color labelColor = colors::kBlack;
    Color valueColor = colors::kBlack;
};

AttributeRow currentRow(const tagEquip_Attri_info& line) {
    const Color color = line.hidden ? kLockedColor : colors::kBlack;
    return {line.label, StringFormat::floatToPerStr(line.curValue), color, color};
}

// A hidden line loses its grey one level before it unlocks: with unlockLevel 10 that is at
// curLevel 9, since this panel shows the level to come. A value that rises gets kGainColor even
// where the label stays grey.
AttributeRow nextRow(const tagEquip_Attri_info& line) {
    const Color color = line.hidden && line.unlockLevel != line.curLevel + 1 ? kLockedColor : colors::kBlack;
    return {line.label, StringFormat::floatToPerStr(line.nextValue), color,
            line.nextValue > line.curValue ? kGainColor : color};
}

void showRow(Node* panel, std::size_t index, const AttributeRow& row) {
    const std::string number = std::to_string(index + 1);
    styleText(panel, "Label_Property" + number, {.font = font::Body, .color = row.labelColor}, row.label);
    styleText(panel, "Label_PropertyNumber" + number, {.font = font::Body, .color = row.valueColor}, row.value);
}

} // namespace

bool EquipInfoLayer::init() {
    if (!ModalLayer::init()) return false;
    setName("EquipInfoLayer");
    initUI();
    updateFromData();
    observe<EquipModel>();
    return true;
}

void EquipInfoLayer::initUI() {
    openPopup(*this, "Ui_Equipment/Ui_EquipmentInfo", kShadeOpacity);
    for (const char* heading : {"Label_Current_Title", "Label_Change_Title", "Label_Break_Title"})
        styleText(this, heading, kHeading);
    // The widget is handed back so that the caller can set its visibility in the same statement.
    const auto bind = [this](const char* name, EQUIP_INFO_BTN_TAG tag) {
        return onTap(this, name, [this, tag] { onBtnClick(tag); });
    };
    bind("BTN_Replacement", EQUIP_INFO_BTN_TAG::Replace)->setVisible(type_ == EQUIP_INFO_OPEN_TYPE::HeroSlot);
    bind("BTN_Upgrade", EQUIP_INFO_BTN_TAG::StrengthenOnce);
    bind("BTN_Upgrade10", EQUIP_INFO_BTN_TAG::StrengthenTenTimes);
    bind("BTN_Break", EQUIP_INFO_BTN_TAG::BreakThrough);
}

void EquipInfoLayer::updateSelf(const ObserverEvent& event) {
    // Tested on every event, whatever its type, since the item may be gone by then. updateFromData
    // uses the record without a null test, so the popup has to close before it gets that far.
    if (!tool()) return dispose();
    if (event.typeAs<EQUIP_OBSERVER_TYPE>() == EQUIP_OBSERVER_TYPE::Strengthened) updateFromData();
}

const tagTOOL_INFO* EquipInfoLayer::tool() const {
    return EquipModel::getInstance()->getToolInfoById(itemId_);
}

void EquipInfoLayer::updateFromData() {
    const tagTOOL_INFO* shown = tool();
    showEquipIcon(this, shown);
    styleText(this, "Label_ItemName", kEquipNameStyle, shown->itemName);
    auto* wearer = find<ImageView>("IMG_EquipConstellation");
    wearer->setVisible(shown->isWorn());
    wearer->loadTexture(wearerSignPath(shown));

    const bool needsBreak = EquipModel::isNeedBreak(shown);
    setText(this, "Label_Break_Title", needsBreak ? "突破消耗" : "强化消耗");
    // The break-through button and the two strengthening buttons share one test, so the two kinds
    // are never offered together.
    setShown(this, "BTN_Break", needsBreak);
    setShown(this, "BTN_Upgrade", !needsBreak);
    setShown(this, "BTN_Upgrade10", !needsBreak);
    setShown(this, "Label_MaxLevel", shown->level >= shown->maxLevel);

    showCost(EquipModel::getStrengthCost(shown->templateId, shown->level));
    updateAttriShow(EquipModel::getEquipParam(shown));
}

void EquipInfoLayer::showCost(const EquipMaterials& cost) {
    Node* panel = find("Material_Panel");
    panel->removeAllChildren();
    const Vec2 middle = panel->getContentSize().center();
    // Icons are placed by their left edge. A single one starts half its scaled width left of the
    // middle, so an icon 100 wide, drawn at 70, starts 35 to the left; several start one gap from
    // the panel's edge.
    float left = cost.size() == 1 ? middle.x - UIToolItem::kSize.width * kMaterialScale / 2 : kMaterialGap;
    for (const auto& [material, needed] : cost) {
        UIToolItem* icon = createMaterialIcon(material, needed);
        // A material without an icon leaves no hole, because left moves on only after an icon has
        // been placed.
        if (!icon) continue;
        icon->setAnchorPoint(anchor::kLeft);
        icon->setPosition(left, middle.y);
        panel->addChild(icon);
        left += kMaterialGap + UIToolItem::kSize.width;
    }
}

void EquipInfoLayer::updateAttriShow(const tagEquip_Param& param) {
    Node* current = find("IMG_BaseInfo");
    Node* next = find("IMG_BaseChangeInfo");
    // All rows are written each time, so a piece with fewer attributes leaves no text from an
    // earlier fill.
    for (std::size_t index = 0; index < kAttributeRows; ++index) {
        const bool hasLine = index < param.attributes.size();
        showRow(current, index, hasLine ? currentRow(param.attributes[index]) : AttributeRow{});
        showRow(next, index, hasLine ? nextRow(param.attributes[index]) : AttributeRow{});
    }
}

void EquipInfoLayer::onBtnClick(EQUIP_INFO_BTN_TAG tag) {
    switch (tag) {
    case EQUIP_INFO_BTN_TAG::Replace: return replace();
    // A break-through is requested as one more level, just like a single strengthening.
    case EQUIP_INFO_BTN_TAG::StrengthenOnce:
    case EQUIP_INFO_BTN_TAG::BreakThrough: return strengthen(1);
    case EQUIP_INFO_BTN_TAG::StrengthenTenTimes: return strengthen(kLevelsAtOnce);
    }
}

void EquipInfoLayer::replace() {
    // Without a callback the popup stays open. With one, it runs before dispose, because the
    // function belongs to this layer and must not go away while it is being called.
    if (!onReplace_) return;
    onReplace_();
    dispose();
}

void EquipInfoLayer::strengthen(int levels) const {
    EquipModel* model = EquipModel::getInstance();
    const tagTOOL_INFO* piece = tool();
    if (!piece) return;
    if (!model->canEquipStrength(piece)) {
        using enum EQUIP_STRG_FAILED_TYPE;
        // The check above gives no reason, so the level decides the text: a piece at 20 of 20 has
        // met the limit, one at 19 of 20 is told that materials are lacking.
        return toast(EquipModel::getStrgFailShowTxt(piece->level < piece->maxLevel ? LacksMaterials : LevelLimit));
    }

    int targetLevel = piece->level + 1;
    if (levels > 1) {
        // Several levels are first tried out on a local stock list to see how far they get. From
        // level 23 with 10 levels the goal is 33; if the trial reaches 27, then 27 is what is
        // sent.
        tagEquip_Strength_Param trial(*piece);
        EquipMaterials stock = model->getStrgMaterialList();
        EquipModel::calStrengthParam(piece->level + levels, stock, trial);
        targetLevel = trial.reachedLevel;
    }
    // A trial that gets no further than the present level sends nothing.
    if (targetLevel > piece->level) EquipController::getInstance()->sendStrgMessage({{itemId_, targetLevel}});
}

} // namespace orvane
