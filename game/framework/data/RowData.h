#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class DataTable;

// One row of a configuration table, owned by that table. A missing or empty cell reads as -1 or "".
class RowData {
public:
    explicit RowData(const DataTable* table) : table_(table) {}

    void setData(std::vector<std::string> cells) { cells_ = std::move(cells); }

    int getIntData(std::string_view column) const;
    long long getLongData(std::string_view column) const;
    float getFloatData(std::string_view column) const;
    const std::string& getStringData(std::string_view column) const;

private:
    std::vector<std::string> cells_;
    const DataTable* table_;
};

} // namespace orvane
