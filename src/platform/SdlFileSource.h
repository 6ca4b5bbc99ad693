#pragma once

#include <optional>
#include <string>

#include "engine/FileSource.h"

namespace platform {

// Files through SDL's file layer (SDL_RWops): plain files on the desktop, and on Android a relative
// path names an asset inside the APK.
class SdlFileSource final : public engine::FileSource {
public:
    std::optional<std::string> read(const std::string& path) override;
};

}  // namespace platform
