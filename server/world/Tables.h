#pragma once

#include "game/framework/data/DataTable.h"
#include "game/framework/data/TableSource.h"

namespace orvane::server {

// The World's own copy of the configuration: the game's tables (Data/) and those only a server reads (Server/),
// each by its bare name, such as "TOOLS", and loaded on first use.
class Tables {
public:
    Tables(std::string assetsDirectory, const TeaKey& key);

    // Throws when there is no such table.
    DataTable& operator[](std::string_view name);
    // Null when there is no such row: for ids that a player sends.
    const RowData* find(std::string_view name, int id) { return (*this)[name].searchDataById(id); }
    // Throws when there is no such row: for ids that the content promises.
    const RowData& row(std::string_view name, int id);

    // A plain file of Server/.
    std::string serverFile(const std::string& name) const;

private:
    std::string directory_;
    TableSource source_;
    std::map<std::string, DataTable, std::less<>> tables_;
};

} // namespace orvane::server
