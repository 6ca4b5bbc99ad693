#include "engine/LocalFileSource.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::optional<std::string> LocalFileSource::read(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;  // would read as empty
    std::ifstream in(path, std::ios::binary);  // binary: "\r\n" line ends must survive
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace engine
