/*
 * Fills in one kind of gem from two tables, the tool row for what it is and the gem effect row for
 * its level and bonus. The gem's type links the two, since it picks the effect column to read. The
 * same mapping supplies the type's display name.
 */
#include "game/equipment/gems/GemStone.h"

#include "game/framework/data/DataManager.h"
#include "game/framework/data/ItemFormulas.h"
#include "game/framework/utils/StringFormat.h"

namespace orvane {

namespace {

struct GemKind {
    const char* name = "";
    const char* column = "";
};

// A value outside the six types, such as the -1 of a tool that is no gem, falls through to the
// empty kind.
GemKind kindOf(GEM_TYPE type) {
    switch (type) {
    case GEM_TYPE::TapDamage: return {"红宝石", "TapDamage"};
    case GEM_TYPE::HeroDamage: return {"蓝宝石", "ConDamage"};
    case GEM_TYPE::TapCritProb: return {"紫水晶", "tapCritical"};
    case GEM_TYPE::HeroCritProb: return {"黑曜石", "ConCritical"};
    case GEM_TYPE::CritRatio: return {"黄水晶", "CriticalRate"};
    case GEM_TYPE::GoldDrop: return {"绿松石", "GoldDrop"};
    }
    return {};
}

} // namespace

// Succeeds even for an unknown id; a missing row just leaves its fields at their defaults.
bool GemStone::init(int id) {
    templateId = id;
    if (const RowData* tool = DataManager::getInstance()->searchToolById(id)) {
        itemName = tool->getStringData("itemName");
        itemTyp = tool->getIntData("itemTyp");
        itemQua = tool->getIntData("itemQua");
        maxSta = tool->getIntData("maxSta");
        outputItem = tool->getIntData("outputItem");
        gemType = static_cast<GEM_TYPE>(tool->getIntData("GemType"));
        itemInfo = tool->getStringData("itemInfo");
    }
    if (const RowData* effect = DataManager::getInstance()->searchGemEffectById(id)) {
        level = effect->getIntData("Level");
        // Needs gemType, so the tool row has to be read first.
        effectValue = effect->getFloatData(getGemEffectVlaueIndex(gemType));
    }
    return true;
}

std::string GemStone::getGemEffectVlaueIndex(GEM_TYPE type) {
    return kindOf(type).column;
}

std::string GemStone::getGemNameByType(GEM_TYPE type) {
    return kindOf(type).name;
}

int GemStone::getComNeedNum() const {
    return static_cast<int>(piecesToCompose(*DataManager::getInstance()->getDTTools(), templateId));
}

std::string GemStone::getEffectValueDes() const {
    // effectValue is a fraction, so 0.05 becomes 5 percent in the text.
    return "+" + StringFormat::floatToPerStr(effectValue);
}

} // namespace orvane
