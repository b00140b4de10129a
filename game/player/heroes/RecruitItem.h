#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/Engine.h"
#include "game/player/heroes/RoleTypes.h"

namespace orvane {

class RoleAppend;

// A card of the recruit choice, copied from the pattern "BASE_ChoiceConstellation" that the holder has: a skin, or with
// kNoSkin the random entry. A skin that some hero already wears is marked so and cannot be chosen.
class RecruitItem : public Widget {
public:
    using ChoiceHandler = std::function<void(ROLE_APPEND_TYPE skin)>;

    // The holder is the list that the card goes into; it outlives the card.
    static RecruitItem* create(ROLE_APPEND_TYPE skin, Widget* holder, ChoiceHandler onChosen) {
        return make<RecruitItem>(skin, holder, std::move(onChosen));
    }
    RecruitItem(ROLE_APPEND_TYPE skinType, Widget* holder, ChoiceHandler onChosen);

    Widget* getUINode() const { return holder_; }
    ROLE_APPEND_TYPE getRoleAppType() const { return skinType_; }

private:
    void itemClick() const;
    void showChoice(const std::string& name, const std::string& character);
    void showRecruited(const RoleAppend& skin);

    ROLE_APPEND_TYPE skinType_;
    Widget* holder_;
    ChoiceHandler onChosen_;
};

} // namespace orvane
