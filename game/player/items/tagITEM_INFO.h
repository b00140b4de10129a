#pragma once

#include <optional>
#include <string>

namespace orvane {

// What an item's icon shows of its TOOLS row.
struct tagITEM_INFO {
    // Nothing when the table has no such row.
    static std::optional<tagITEM_INFO> create(int templateId, int count);

    // Reads the row of `templateId`; false when there is none.
    bool initData();
    bool isFragment() const;

    int itemType = 0;
    int templateId = -1;
    int resId = -1;
    int count = 0;
    std::string name;
    int quality = 1;
};

} // namespace orvane
