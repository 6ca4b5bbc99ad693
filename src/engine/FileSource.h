#pragma once

#include <optional>
#include <string>

namespace engine {

// Reads the files the game ships (its tables): from the desktop's folders, or from inside an
// Android package, where they are assets and no plain file exists.
class FileSource {
public:
    virtual ~FileSource() = default;
    // The whole file, bytes as they are; none when it cannot be read (missing, a folder, an error).
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

}  // namespace engine
