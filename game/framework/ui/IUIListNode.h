#pragma once

#include "engine/ui/Widget.h"
#include "game/framework/Engine.h"
#include "game/framework/ui/INodeParam.h"

namespace orvane {

// The base of a list screen's row. Its table cell owns it, and refills it for another record when it scrolls out of
// view.
class IUIListNode : public Widget {
public:
    static constexpr const char* NODE_NAME = "listNode";

    // The record may be null.
    virtual void updateParam(INodeParam* param) = 0;
};

} // namespace orvane
