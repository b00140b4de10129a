/*
 * Turns an enciphered CSV file into rows that can be searched by id. The first access calls
 * loadFile(), which reads and deciphers the bytes under the source's lock and passes the text to
 * loadText(). The first line there names the columns, and each later line becomes a row filed
 * under its "id" cell. Once loaded_ is set, lookups take no lock, so the rows must not change
 * afterwards.
 */
#include "game/framework/data/DataTable.h"

#include "game/framework/data/TableSource.h"

#include <algorithm>

namespace orvane {
namespace {

constexpr char kQuote = '"';

// Cuts the first line off the text and drops its '\n'. The last line may lack one, so the step is
// capped at what is left.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

} // namespace

// Splits a,"b,""c""",d into the three cells a, then b,"c" and then d. A quote opens a quoted cell
// only at its start; later in a plain cell it is an ordinary character. An empty line gives one
// empty cell.
void csvline_populate(std::vector<std::string>& cells, std::string_view line, char separator) {
    cells.assign(1, {});
    bool quoted = false;
    for (std::size_t i = 0; i < line.size() && line[i] != '\0'; ++i) {
        const char c = line[i];
        if (quoted) {
            const bool doubled = c == kQuote && i + 1 < line.size() && line[i + 1] == kQuote;
            if (doubled) ++i;
            // A lone quote ends the quoted part, while a doubled one stands for a single quote and
            // stays inside it.
            quoted = c != kQuote || doubled;
            if (quoted) cells.back() += c;
        } else if (c == kQuote && cells.back().empty()) {
            quoted = true;
        } else if (c == separator) {
            cells.emplace_back();
        } else if (c == '\n' || c == '\r') {
            return;
        } else {
            cells.back() += c;
        }
    }
}

void DataTable::init(std::string fileName, TableSource* source) {
    fileName_ = std::move(fileName);
    source_ = source;
}

void DataTable::loadFile() {
    if (loaded_ || !source_) return;
    // Tables of one source share its cipher and buffer, so they load one at a time.
    const std::lock_guard lock(source_->loading);
    // Another thread may have loaded the table while this one waited.
    if (loaded_) return;

    const std::string bytes = source_->readFile("Data/" + fileName_);
    if (bytes.empty()) return;
    source_->cipher.decrypt(bytes.data(), static_cast<unsigned>(bytes.size()));
    loadText(source_->cipher.getBuffer());
    source_->cipher.clear();
}

void DataTable::loadText(std::string_view csv) {
    std::vector<std::string> cells;
    csvline_populate(cells, takeLine(csv), ',');
    setTableHead(cells);
    // Lines are cut before quotes are looked at, so a quoted cell can't contain a line break.
    while (!csv.empty()) {
        // The move below gives the vector's storage away, so each round reserves anew.
        cells.reserve(columns_.size());
        csvline_populate(cells, takeLine(csv), ',');
        addRowData(std::move(cells));
    }
    // Set last, so a thread that sees it without the lock finds all rows in place.
    loaded_ = true;
}

RowData* DataTable::searchDataById(int id) {
    loadFile();
    // Unlike find(), lower_bound() is sure to give the first of several rows with the same id.
    const auto first = rows_.lower_bound(id);
    return first != rows_.end() && first->first == id ? &first->second : nullptr;
}

std::vector<RowData*> DataTable::searchAllDataById(int id) {
    loadFile();
    std::vector<RowData*> found;
    for (auto [row, last] = rows_.equal_range(id); row != last; ++row)
        found.push_back(&row->second);
    return found;
}

DataTable* DataTable::getTableData() {
    loadFile();
    return this;
}

int DataTable::getFieldIndex(std::string_view name) const {
    const auto column = columns_.find(name);
    return column == columns_.end() ? -1 : column->second;
}

void DataTable::setTableHead(const std::vector<std::string>& cells) {
    for (int index = 0; index < std::ssize(cells); ++index)
        columns_.emplace(strim(cells[index]), index);
}

void DataTable::addRowData(std::vector<std::string> cells) {
    RowData row(this);
    row.setData(std::move(cells));
    // Rows with a negative id are left out.
    if (const int id = row.getIntData("id"); id >= 0) rows_.emplace(id, std::move(row));
}

std::string_view DataTable::strim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace orvane
