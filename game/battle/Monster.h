#pragma once

#include "engine/core/Ref.h"
#include "game/framework/utils/ValueUnit.h"

namespace orvane {

// One monster of a wave as the rules see it; UIMonster is its view. Owned by FightModel.
class Monster : public engine::Ref {
public:
    static Monster* create(int id, int templateId) { return engine::make<Monster>(id, templateId); }
    Monster(int id, int templateId) : id_(id), templateId_(templateId) {}

    // Its place in the wave, from 1.
    int getId() const { return id_; }
    int getTemplateId() const { return templateId_; }

    ValueUnit getMaxHP() const { return maxHP_; }
    void setMaxHP(const ValueUnit& hp) { maxHP_ = hp; }
    // The damage taken so far: it grows from zero to the maximum.
    ValueUnit getCurHP() const { return curHP_; }
    void setCurHP(const ValueUnit& damage) { curHP_ = damage; }
    bool isAlive() const { return curHP_ < maxHP_; }

    // It stands on the field and can be hit.
    bool isValid() const { return valid_; }
    void setValid(bool valid) { valid_ = valid; }

    void onHarm(const ValueUnit& damage);

private:
    ValueUnit maxHP_;
    ValueUnit curHP_;
    int id_;
    int templateId_;
    bool valid_ = false;
};

} // namespace orvane
