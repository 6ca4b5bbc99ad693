// The table loader on any text in place of one shipped table: it either fills every column of the
// header to one common length, with cells that hold no separator, or empties the table and names the
// table and a line.
#include <string>

#include "core/CsvManager.h"
#include "core/CsvTable.h"
#include "fuzz/FuzzInput.h"
#include "scene/DataFiles.h"

namespace {

size_t headerCells(std::string_view text) {
    const std::string_view header = text.substr(0, text.find("\r\n"));
    size_t cells = 1;
    for (char c : header)
        if (c == ',') ++cells;
    return cells;
}

void checkRead(const CsvTable::Columns& table, std::string_view text) {
    fuzzCheck(table.size() == headerCells(text), "a column for every header cell");
    for (const auto& column : table) {
        fuzzCheck(column.size() == table.front().size(), "every column as long as the first");
        for (const std::string& cell : column)
            fuzzCheck(cell.find(',') == std::string::npos && cell.find("\r\n") == std::string::npos,
                      "a cell holds no separator");
    }
}

void checkRefused(const CsvTable::Columns& table, const std::string& error, const std::string& name) {
    fuzzCheck(table.empty(), "a refused table is left empty");
    fuzzCheck(error.rfind("data error: " + name + " line ", 0) == 0, "the error names the table: " + error);
}

scene::DataFiles::Texts shippedTables() {
    scene::DataFiles::Texts texts;
    fuzzCheck(!scene::DataFiles::read(WUXIA_DATA_DIR, {}, texts), "the shipped tables read");
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> names = CsvManager::resourceNames();
    FuzzInput in(data, size);
    const std::string& name = names[in.byte() % names.size()];
    const std::string text(in.rest());

    // Every shipped table, this one replaced, in the loader's own holder.
    static const scene::DataFiles::Texts shipped = shippedTables();
    scene::DataFiles::Texts texts = shipped;
    texts[name] = text;
    CsvManager csv;
    scene::DataFiles::fill(csv, texts);

    CsvTable::Columns table;
    if (const std::optional<std::string> error = CsvTable::read(*csv.resourceText(name), name, table))
        checkRefused(table, *error, name);
    else
        checkRead(table, text);
    // A check of the whole set of tables goes here, on `csv`.
    return 0;
}
