/*
 * Identifies the executable by a text fixed at build time and a data folder by a hash over its
 * tables' names and contents, for a recording's header and the replay's comparison with it.
 */
#include "app/BuildId.h"

#include <cinttypes>
#include <cstdio>

#include "BuildIdText.h"
#include "app/StateHash.h"
#include "engine/LocalFileSource.h"
#include "scene/DataFiles.h"

namespace app {

std::string_view BuildId::code() {
    return WUXIA_BUILD_ID;
}

std::string BuildId::tablesOf(engine::FileSource* files, const std::string& dataDir) {
    engine::LocalFileSource local;
    scene::DataFiles::Texts texts;
    if (scene::DataFiles::read(files ? *files : local, dataDir, {}, texts)) return "unreadable";
    StateHash hash;
    for (const auto& [name, text] : texts) {
        hash.addText(name.data(), name.size());
        hash.add(uint64_t{text.size()});
        hash.addText(text.data(), text.size());
    }
    // Sixteen hex digits, padded with zeros, and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016" PRIx64, hash.value());
    return hex;
}

}  // namespace app
