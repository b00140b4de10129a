#pragma once

#include "engine/ui/Widget.h"
#include "game/events/arena/AreaRecords.h"
#include "game/framework/Engine.h"

namespace orvane {

// One good of the arena store. It lives inside the store screen, over which its exchange dialog opens.
class UIArenaStoreItem : public Widget {
public:
    static constexpr Size ITEM_SIZE{583, 126};

    static UIArenaStoreItem* create(Node* store) { return make<UIArenaStoreItem>(store); }
    bool init(Node* store);

    void updateFromParam(const tagAS_Item_Param& good);
    int getItemId() const { return good_.id; }

private:
    void showName();
    void showFragments();
    void showAvailability();
    void openExchange();

    Node* store_ = nullptr;
    tagAS_Item_Param good_;
};

} // namespace orvane
