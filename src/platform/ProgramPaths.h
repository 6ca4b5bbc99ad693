#pragma once

#include <optional>
#include <string>

namespace platform {

// Where the running program's own files lie: an installed program keeps its shared files at a fixed
// place relative to its executable (bin/../share/NAME), wherever the prefix it was installed under.
class ProgramPaths {
public:
    ProgramPaths() = delete;

    // The folder `relative` to the running executable's folder (SDL's base path), when it is a
    // folder; none when it is not there or the platform tells no base path (Android).
    static std::optional<std::string> besideExecutable(const std::string& relative);
};

}  // namespace platform
