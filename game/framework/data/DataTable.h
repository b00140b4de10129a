#pragma once

#include "game/framework/data/RowData.h"

#include <atomic>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

struct TableSource;

// Splits one CSV line into cells.
void csvline_populate(std::vector<std::string>& cells, std::string_view line, char separator);

// One configuration table: an enciphered CSV file, loaded on first use from any thread and never changed after.
// Its registry owns it. Walk it as `for (auto& [id, row] : *table->getTableData())`.
class DataTable {
public:
    // Ascending by id; rows that share an id stay in file order.
    using Rows = std::multimap<int, RowData>;

    void init(std::string fileName, TableSource* source);

    // A missing or empty file leaves the table unloaded, and the next access tries again.
    void loadFile();
    bool isLoaded() const { return loaded_; }
    // Fills the table from plain CSV text, in place of its file.
    void loadText(std::string_view csv);

    RowData* searchDataById(int id);
    std::vector<RowData*> searchAllDataById(int id);
    DataTable* getTableData();

    // These see nothing until the table is loaded.
    int getFieldIndex(std::string_view name) const;
    Rows& getRows() { return rows_; }
    Rows::iterator begin() { return rows_.begin(); }
    Rows::iterator end() { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

private:
    void setTableHead(const std::vector<std::string>& cells);
    void addRowData(std::vector<std::string> cells);
    static std::string_view strim(std::string_view text);

    Rows rows_;
    std::map<std::string, int, std::less<>> columns_;
    std::atomic<bool> loaded_ = false;
    std::string fileName_;
    TableSource* source_ = nullptr;
};

} // namespace orvane
