/*
 * Builds the tables for the registry and ties each to the one source that reads and deciphers
 * their files. Nothing is read here until a lookup asks for a row.
 */
#include "game/framework/data/DataManager.h"

#include "engine/io/Files.h"
#include "game/framework/data/Settings.h"
#include "game/framework/data/TableSource.h"

namespace orvane {
namespace {

// A table that outlives the registry on the loading worker must take its source along.
struct BoundTable {
    std::shared_ptr<TableSource> source;
    DataTable table;
};

} // namespace

// The key is copied now, so the Settings must be installed before the registry is first used. An
// unreadable file becomes empty bytes, which loadFile() takes as not loaded.
std::shared_ptr<TableSource> DataManager::makeSource() {
    auto source = std::make_shared<TableSource>();
    source->readFile = [](const std::string& path) { return engine::Files::read(path).value_or(""); };
    source->cipher = TEACrypt(Settings::current().teaKey);
    return source;
}

// The map's pointer shares ownership of the whole BoundTable, though it points at the table
// inside. Bind a file name only once: emplace would keep the first entry, and the second table
// would die on return.
DataTable& DataManager::bindTable(const char* fileName) {
    const auto bound = std::make_shared<BoundTable>();
    bound->source = source_;
    bound->table.init(fileName, source_.get());
    tables_.emplace(fileName, std::shared_ptr<DataTable>(bound, &bound->table));
    return bound->table;
}

std::string DataManager::searchCommonTextById(int id) {
    const RowData* row = commonText_.searchDataById(id);
    return row ? row->getStringData("context") : "";
}

DataTable* DataManager::getDTCardBese() {
    return cardBase_.getTableData();
}

} // namespace orvane
