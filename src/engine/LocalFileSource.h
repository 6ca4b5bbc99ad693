#pragma once

#include <optional>
#include <string>

#include "engine/FileSource.h"

namespace engine {

// Plain files of the local file system, for tools and tests that run the game without a platform.
class LocalFileSource final : public FileSource {
public:
    std::optional<std::string> read(const std::string& path) override;
};

}  // namespace engine
