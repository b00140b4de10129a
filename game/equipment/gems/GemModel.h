#pragma once

#include "game/equipment/gems/GemStone.h"
#include "game/framework/Model.h"

#include <map>
#include <vector>

namespace orvane {

enum class GEM_OBS_TYPE {
    BagChanged,
    InlayApplied, // after an inlay or a compose reply
    Bought,       // with a GemPurchase
    NewFlagsCleared,
};

using SLOT_INDEX = int;       // 0 to 5, the GEM_TYPE that the slot takes
using SUIT_ATTRI_INDEX = int; // 0 to 3, a step of the suit

// The player's pieces of one kind, the inlaid one included; never none.
struct _Gem_Item {
    bool isNew = true;
    engine::RefPtr<GemStone> stone;
    int amount = 0;
};

// A bonus for having all six slots filled with gems of at least `level`.
struct _Gem_Suit_Info {
    int id = 0;
    int level = 0;
    std::string des1;
    std::string des2;
    float value = 0;
};

struct GemPurchase {
    std::vector<std::pair<int, int>> items; // template id and amount
    int idx = 0;
};

// The player's gem bag, the six inlay slots and the suit, with the bonuses they give.
class GemModel : public Model<GemModel> {
public:
    GemModel() { initLocal(); }

    void initData(JsonView gems);
    void parseInlayData(JsonView data);
    void parseBuyGemData(JsonView data);

    // Adds to a kind's amount or sets it. False for what is no gem.
    bool addUpdateGemStone(int templateId, int amount, bool add);
    bool removeGemStoneAll(int templateId) { return gemBag_.erase(templateId) > 0; }
    _Gem_Item* getGemItemById(int templateId);
    GemStone* getGemById(int templateId);
    // By type, then by level.
    std::vector<_Gem_Item> getGemPackList() const;
    void setAllUnNew();
    // True while any kind is new to the player.
    bool hasActived() const;

    // A null stone empties the slot.
    void slotInlayGem(SLOT_INDEX slot, GemStone* stone);
    GemStone* checkSlotInlay(SLOT_INDEX slot) const;

    // How many steps of the suit are active.
    int checkoutSuitAttri() const;
    float getSuitAttriValue(SUIT_ATTRI_INDEX step) const;
    void getSuitAttriDes(std::string& des1, std::string& des2, SUIT_ATTRI_INDEX step) const;
    // The count that the gem screen showed last.
    int getPreSuitAttriNum() const { return preSuitAttriNum_; }
    void setPreSuitAttriNum(int count) { preSuitAttriNum_ = count; }

    // Fractions; 0 for an empty slot.
    float getGemEffectValue(GEM_TYPE type) const;
    float getAddDmgToCrystal() const { return getGemEffectValue(GEM_TYPE::TapDamage); }
    float getAddDmgToOrvane() const { return getGemEffectValue(GEM_TYPE::HeroDamage); }
    float getAddCritProbToCrystal() const { return getGemEffectValue(GEM_TYPE::TapCritProb); }
    float getAddCritProbToOrvane() const { return getGemEffectValue(GEM_TYPE::HeroCritProb); }
    float getAddCritRatioToAll() const { return getGemEffectValue(GEM_TYPE::CritRatio); }
    float getAddCoin() const { return getGemEffectValue(GEM_TYPE::GoldDrop); }

private:
    void initLocal();

    int preSuitAttriNum_ = 0;
    std::map<int, _Gem_Item> gemBag_;                    // by template id
    std::map<SUIT_ATTRI_INDEX, _Gem_Suit_Info> suitMap_; // by step
};

} // namespace orvane
