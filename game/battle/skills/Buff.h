#pragma once

#include "engine/core/Ref.h"

namespace orvane {

class RoleBase;

enum class BUFF_TYPE { Damage, CritProb, CritRatio, TransDamage, AutoTaps, Coin, SubInterval };

// One bonus that a role enjoys. Each query gives the amount if the buff is of its kind and else 0, so that a caller
// can sum a mixed list. The target outlives it.
class Buff : public engine::Ref {
public:
    static Buff* create(int id, BUFF_TYPE type, float amount, RoleBase* target, bool temporary) {
        return engine::make<Buff>(id, type, amount, target, temporary);
    }
    Buff(int id, BUFF_TYPE type, float amount, RoleBase* target, bool temporary)
        : id_(id), type_(type), amount_(amount), target_(target), temporary_(temporary) {}

    int getBuffId() const { return id_; }
    BUFF_TYPE getBuffType() const { return type_; }
    RoleBase* getTarget() const { return target_; }
    bool isTemporary() const { return temporary_; }

    float getAddDamage() const { return amountOf(BUFF_TYPE::Damage); }
    float getAddCritProb() const { return amountOf(BUFF_TYPE::CritProb); }
    float getAddCritRatio() const { return amountOf(BUFF_TYPE::CritRatio); }
    float getTransDamage() const { return amountOf(BUFF_TYPE::TransDamage); }
    float getAddAutoTaps() const { return amountOf(BUFF_TYPE::AutoTaps); }
    float getAddCoin() const { return amountOf(BUFF_TYPE::Coin); }
    float getSubInterval() const { return amountOf(BUFF_TYPE::SubInterval); }

private:
    float amountOf(BUFF_TYPE type) const { return type == type_ ? amount_ : 0; }

    int id_;
    BUFF_TYPE type_;
    float amount_;
    RoleBase* target_;
    bool temporary_;
};

} // namespace orvane
