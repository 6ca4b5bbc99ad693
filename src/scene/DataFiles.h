#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

class CsvManager;

namespace engine {
class FileSource;
}

namespace scene {

// The texts of the data tables, by file name (gk.csv, ...), as CsvManager takes them.
class DataFiles {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // Every table CsvManager reads, from `given` where it has one, else from its file in `dataDir`
    // (a folder, or on Android a folder of the APK's assets) through `files`. A file that cannot be
    // read gives the one data error line that stops start-up.
    static std::optional<std::string> read(engine::FileSource& files, const std::string& dataDir,
                                           const Texts& given, Texts& out);
    // Puts the texts into CsvManager's fields.
    static void fill(CsvManager& csv, const Texts& texts);
    // Every table read again from `dataDir` into `into` and checked as start-up checks them: the first
    // fault (the file, line and column), or none when `into` holds tables the game can take
    // (CsvManager::takeTables).
    static std::optional<std::string> readChecked(engine::FileSource& files, const std::string& dataDir,
                                                  CsvManager& into);
};

}  // namespace scene
