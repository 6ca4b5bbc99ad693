// The table loader on any text in place of one shipped table: it either fills every column of the
// header to one common length, with cells that hold no separator, or empties the table and names the
// table and a line. A table it takes then goes through the load-time check among the shipped ones,
// which finds it sound or names one fault.
#include <map>
#include <string>

#include "core/CsvCheck.h"
#include "core/CsvManager.h"
#include "core/CsvTable.h"
#include "engine/LocalFileSource.h"
#include "fuzz/FuzzInput.h"
#include "scene/DataFiles.h"

namespace {

using Tables = std::map<std::string, CsvTable::Columns, std::less<>>;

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

// Every shipped table, read once, in load order.
const Tables& shippedTables() {
    static const Tables tables = [] {
        scene::DataFiles::Texts texts;
        engine::LocalFileSource files;
        fuzzCheck(!scene::DataFiles::read(files, WUXIA_DATA_DIR, {}, texts), "the shipped tables read");
        Tables read;
        for (const std::string& name : CsvManager::resourceNames())
            fuzzCheck(!CsvTable::read(texts.at(name), name, read[name]), "the shipped " + name + " reads");
        return read;
    }();
    return tables;
}

void checkAmongShipped(const std::string& name, const CsvTable::Columns& table) {
    CsvTable::Set set;
    for (const std::string& shipped : CsvManager::resourceNames())
        set.push_back({shipped, shipped == name ? &table : &shippedTables().at(shipped)});
    if (const std::optional<std::string> fault = CsvCheck::check(set))
        fuzzCheck(fault->rfind("data error: ", 0) == 0, "a fault of the check is a data error: " + *fault);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<std::string> names = CsvManager::resourceNames();
    FuzzInput in(data, size);
    const std::string& name = names[in.byte() % names.size()];
    const std::string text(in.rest());

    CsvTable::Columns table;
    if (const std::optional<std::string> error = CsvTable::read(text, name, table)) {
        checkRefused(table, *error, name);
        return 0;
    }
    checkRead(table, text);
    checkAmongShipped(name, table);
    return 0;
}
