#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/Engine.h"

namespace orvane {

struct FRIEND_INFO;

// One player in the friend list or among the search results, tagged with their id. The list owns it.
class FriendCell final : public Widget {
public:
    enum class Kind { Friend, SearchResult };

    static FriendCell* create(const FRIEND_INFO& player, Kind kind) { return make<FriendCell>(player, kind); }
    FriendCell(const FRIEND_INFO& player, Kind kind);

    static std::string getRoleImgPath(int skinType);

    // Shows the check box in place of the friend's emblem; a tick stays when it is hidden.
    void setManaged(bool managed);
    bool isTicked() const;

private:
    CheckBox* checkBox_;
};

} // namespace orvane
