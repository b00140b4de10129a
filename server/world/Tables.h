#pragma once

#include "game/framework/data/DataTable.h"
#include "game/framework/data/TableSource.h"

#include <memory>
#include <typeindex>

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

    // What a feature works out from the tables, which do not change once loaded, kept with them: a `T` made from
    // these Tables when it is first asked for. It may fill itself in further as it is used.
    template <class T>
    T& derived() {
        std::shared_ptr<void>& kept = derived_[std::type_index(typeid(T))];
        if (!kept) kept = std::make_shared<T>(*this);
        return *static_cast<T*>(kept.get());
    }

private:
    std::string directory_;
    TableSource source_;
    std::map<std::string, DataTable, std::less<>> tables_;
    std::map<std::type_index, std::shared_ptr<void>> derived_;
};

} // namespace orvane::server
