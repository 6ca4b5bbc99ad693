#pragma once

#include <string>

namespace app {

// Where a run finds its tables: the folder given (--data DIR); else the installed game's, in
// share/wuxia/data beside the executable's bin folder (WUXIA_INSTALLED_DATA_DIR, relative to it);
// else the built-in folder of the source tree, for a build run in place (WUXIA_DATA_DIR).
class TablesFolder {
public:
    TablesFolder() = delete;

    static std::string find(const std::string& given);
};

}  // namespace app
