#include "scene/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/CsvManager.h"

namespace scene {

std::optional<std::string> DataFiles::read(const std::string& dataDir, const Texts& given, Texts& out) {
    for (const std::string& name : CsvManager::resourceNames()) {
        if (auto it = given.find(name); it != given.end()) {
            out[name] = it->second;
            continue;
        }
        const std::string path = (std::filesystem::path(dataDir) / name).string();
        if (!readFile(path, out[name])) return "data error: " + name + ": cannot read " + path;
    }
    return std::nullopt;
}

void DataFiles::fill(CsvManager& csv, const Texts& texts) {
    for (const auto& [name, text] : texts)
        if (std::string* field = csv.resourceText(name)) *field = text;
}

bool DataFiles::readFile(const std::string& path, std::string& out) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return false;  // would read as an empty text
    std::ifstream in(path, std::ios::binary);  // binary: the tables' "\r\n" line ends must survive
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace scene
