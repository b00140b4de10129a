#pragma once

#include "game/framework/ui/ModalLayer.h"

namespace orvane {

struct tagTOOL_INFO;

// A stack of fragments or materials, what it composes into, and the button that does so. It is filled once and keeps
// nothing of the item. Owned by the pack screen.
class FragmentInfoLayer final : public ModalLayer {
public:
    static FragmentInfoLayer* create(const tagTOOL_INFO* stack) { return make<FragmentInfoLayer>(stack); }
    bool init(const tagTOOL_INFO* stack);

private:
    void initUI(const tagTOOL_INFO* stack);
    void showResult(const tagTOOL_INFO* stack);
    void onBtnComClicked(int templateId);
};

} // namespace orvane
