#pragma once

#include <string>
#include <string_view>

namespace engine {
class FileSource;
}

namespace app {

// What a recording must be played with to come out the same: this build, and the tables it reads.
class BuildId {
public:
    // The sources' hash, the compiler and the build type, fixed when this executable was built.
    static std::string_view code();
    // A hash of every table the game reads from `dataDir` (through `files`, or local files when none);
    // "unreadable" when one cannot be read.
    static std::string tablesOf(engine::FileSource* files, const std::string& dataDir);
};

}  // namespace app
