#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace orvane {

// A gem of type i sits only in inlay slot i.
enum class GEM_TYPE { TapDamage, HeroDamage, TapCritProb, HeroCritProb, CritRatio, GoldDrop };

constexpr int kGemSlotCount = 6;

// One kind of gem as the tables describe it, and whether the player has it inlaid. GemModel's bag holds it.
class GemStone : public engine::Ref {
public:
    static GemStone* create(int templateId) { return engine::make<GemStone>(templateId); }
    bool init(int id);

    // The GEMEFFECT column that holds a type's bonus.
    static std::string getGemEffectVlaueIndex(GEM_TYPE type);
    static std::string getGemNameByType(GEM_TYPE type);

    // How many of this kind make one of the next.
    int getComNeedNum() const;
    // "+5.00%"
    std::string getEffectValueDes() const;

    bool getIsInlay() const { return isInlay_; }
    void setIsInlay(bool inlay) { isInlay_ = inlay; }

    int templateId = 0;
    std::string itemName;
    int itemTyp = 0;
    int itemQua = 0;
    int maxSta = 0; // how many fit in one bag cell
    int outputItem = 0;
    GEM_TYPE gemType{};
    int level = 0;
    float effectValue = 0; // a fraction
    std::string itemInfo;

private:
    bool isInlay_ = false;
};

} // namespace orvane
