#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/player/heroes/RoleTypes.h"

namespace orvane {

// The base of the hero list and the recruit screens, which take turns in the HUD's holder and pass one slot along.
class HeroScreen : public TransLayer {
public:
    ROLE_BASE_TYPE getBaseType() const { return slot_; }
    // Puts another screen in this one's place.
    void handOverTo(Node* next);

protected:
    explicit HeroScreen(ROLE_BASE_TYPE slot) : slot_(slot) {}
    // Sets up the backdrop and adds the layout.
    Widget* open(std::string_view layout);

private:
    ROLE_BASE_TYPE slot_;
};

} // namespace orvane
