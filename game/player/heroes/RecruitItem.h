#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/Engine.h"
#include "game/player/heroes/RoleTypes.h"

namespace orvane {

class RoleAppend;

// A card of the recruit choice, copied from the layout's pattern: a skin, or with kNoSkin the random entry. A skin that
// some hero already wears is marked so and cannot be chosen.
class RecruitItem : public Widget {
public:
    using ChoiceHandler = std::function<void(ROLE_APPEND_TYPE skin)>;

    static RecruitItem* create(ROLE_APPEND_TYPE skin, const Widget* pattern, ChoiceHandler onChosen) {
        return make<RecruitItem>(skin, pattern, std::move(onChosen));
    }
    RecruitItem(ROLE_APPEND_TYPE skinType, const Widget* pattern, ChoiceHandler onChosen);

    ROLE_APPEND_TYPE getRoleAppType() const { return skinType_; }

private:
    void itemClick() const;
    void showChoice(const std::string& name, const std::string& character);
    void showRecruited(const RoleAppend& skin);

    ROLE_APPEND_TYPE skinType_;
    ChoiceHandler onChosen_;
};

} // namespace orvane
