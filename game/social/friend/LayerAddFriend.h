#pragma once

#include "game/framework/ui/TransLayer.h"
#include "game/framework/utils/Observer.h"
#include "game/social/InputLine.h"

namespace orvane {

// The search for players by name. The friend screen keeps one, and adds it to itself whenever it is wanted.
class LayerAddFriend final : public TransLayer, public Observer {
public:
    static LayerAddFriend* create() { return make<LayerAddFriend>(); }

    bool init() override;
    void updateSelf(const ObserverEvent& event) override;

private:
    void search();
    void updateListViewFunc();
    void close();

    InputLine name_;
    ListView* list_ = nullptr;
    Text* notFound_ = nullptr;
};

} // namespace orvane
