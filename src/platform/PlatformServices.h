#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Services.h"
#include "engine/audio/AudioBackend.h"
#include "engine/render/FontRasterizer.h"
#include "platform/DesktopHostBridge.h"
#include "platform/SdlFileSource.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/SystemClock.h"

namespace platform {

// The services every backend lends the scene, owned in one place: settings and log, preferences in
// the save directory, the clock, the host bridge, audio, text and the shipped files.
class PlatformServices {
public:
    // `audio` and `fonts` come from the backend (a silent recorder when headless).
    PlatformServices(const std::string& saveDir, std::unique_ptr<engine::AudioBackend> audio,
                     std::unique_ptr<engine::FontRasterizer> fonts);

    engine::Services services();
    engine::Application& app() { return app_; }
    SqlitePreferenceStore& prefs() { return prefs_; }
    const std::string& saveDir() const { return saveDir_; }

private:
    std::string saveDir_;
    engine::Application app_;
    SqlitePreferenceStore prefs_;
    SystemClock clock_;
    DesktopHostBridge host_;
    SdlFileSource files_;
    std::unique_ptr<engine::AudioBackend> audio_;
    std::unique_ptr<engine::FontRasterizer> fonts_;
};

}  // namespace platform
