/*
 * Picks the data folder by precedence; a given path is returned as written, with no check that it
 * exists.
 */
#include "app/TablesFolder.h"

#include "platform/ProgramPaths.h"

namespace app {

std::string TablesFolder::find(const std::string& given) {
    if (!given.empty()) return given;
    if (auto installed = platform::ProgramPaths::besideExecutable(WUXIA_INSTALLED_DATA_DIR))
        return *installed;
    return WUXIA_DATA_DIR;
}

}  // namespace app
