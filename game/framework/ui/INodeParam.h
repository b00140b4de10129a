#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace orvane {

// The base of the record that one row of a list screen shows. The screen or its model holds the list.
class INodeParam : public engine::Ref {
public:
    int id = -1; // becomes the row widget's tag
};

using ParamList = std::vector<engine::RefPtr<INodeParam>>;

} // namespace orvane
