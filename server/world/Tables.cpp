/*
 * Loads tables on first use and keeps them by name, reading from the assets directory before its
 * Server/ part.
 */
#include "server/world/Tables.h"

#include "game/framework/utils/FileBytes.h"

#include <stdexcept>

namespace orvane::server {

Tables::Tables(std::string assetsDirectory, const TeaKey& key) : directory_(std::move(assetsDirectory)) {
    source_.cipher = TEACrypt(key);
    // Data/TOOLS.d, for example, is tried next as Server/TOOLS.d when the first read comes back
    // empty. The lambda holds `this`, so a copied Tables would still read through the original.
    source_.readFile = [this](const std::string& path) {
        const std::string shared = readFileBytes(directory_ + "/" + path);
        return shared.empty() ? serverFile(path.substr(path.find('/') + 1)) : shared;
    };
}

DataTable& Tables::operator[](std::string_view name) {
    // A load that throws below leaves its entry in the map, so presence alone does not prove a
    // table usable.
    if (const auto known = tables_.find(name); known != tables_.end() && known->second.isLoaded()) return known->second;

    DataTable& table = tables_[std::string(name)];
    table.init(std::string(name) + ".d", &source_);
    if (table.getTableData()->getFieldIndex("id") < 0)
        throw std::runtime_error("the table " + std::string(name) + " is missing from " + directory_ +
                                 ", or was built with another key");
    return table;
}

const RowData& Tables::row(std::string_view name, int id) {
    if (const RowData* found = find(name, id)) return *found;
    throw std::runtime_error("the table " + std::string(name) + " has no row " + std::to_string(id));
}

std::string Tables::serverFile(const std::string& name) const {
    return readFileBytes(directory_ + "/Server/" + name);
}

} // namespace orvane::server
