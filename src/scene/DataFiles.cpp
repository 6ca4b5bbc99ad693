/*
 * Gathers the data tables' texts and puts them into a CsvManager: read() collects them in a map,
 * fill() copies that map into the manager's fields, and readChecked() runs both, then asks the
 * manager to read the tables.
 */
#include "scene/DataFiles.h"

#include "core/CsvManager.h"
#include "engine/FileSource.h"

namespace scene {

std::optional<std::string> DataFiles::read(engine::FileSource& files, const std::string& dataDir,
                                           const Texts& given, Texts& out) {
    for (const std::string& name : CsvManager::resourceNames()) {
        if (auto it = given.find(name); it != given.end()) {
            out[name] = it->second;
            continue;
        }
        // "/" on every system: SDL's file layer and Android's assets take it.
        const std::string path =
            dataDir.empty() || dataDir.back() == '/' ? dataDir + name : dataDir + "/" + name;
        std::optional<std::string> text = files.read(path);
        // The first unreadable file ends the loop, so `out` may already hold the tables before it.
        if (!text) return "data error: " + name + ": cannot read " + path;
        out[name] = std::move(*text);
    }
    return std::nullopt;
}

void DataFiles::fill(CsvManager& csv, const Texts& texts) {
    // A name for which CsvManager gives no field is skipped without an error.
    for (const auto& [name, text] : texts)
        if (std::string* field = csv.resourceText(name)) *field = text;
}

std::optional<std::string> DataFiles::readChecked(engine::FileSource& files, const std::string& dataDir,
                                                  CsvManager& into) {
    Texts texts;
    if (auto error = read(files, dataDir, {}, texts)) return error;
    fill(into, texts);
    return into.readTables();
}

}  // namespace scene
