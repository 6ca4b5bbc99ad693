#pragma once

#include <string>

namespace platform {

// Where the game keeps its files (preferences, log).
class SavePaths {
public:
    SavePaths() = delete;

    // The platform's per-user data directory of the application `name` (on Android the app's internal
    // storage), without a trailing separator, created if missing; "." when the platform has none.
    static std::string defaultSaveDir(const std::string& name);
    // Creates `path` and its parents as needed; true when it is a directory afterwards.
    static bool ensureDir(const std::string& path);
};

}  // namespace platform
