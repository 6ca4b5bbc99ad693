#include "platform/PlatformServices.h"

#include "platform/FileLogSink.h"

namespace platform {

PlatformServices::PlatformServices(const std::string& saveDir, std::unique_ptr<engine::AudioBackend> audio,
                                   std::unique_ptr<engine::FontRasterizer> fonts)
    : saveDir_(saveDir), prefs_(saveDir), audio_(std::move(audio)), fonts_(std::move(fonts)) {
    app_.addLogSink(FileLogSink::standardError());
    app_.addLogSink(FileLogSink(saveDir));
    if (!prefs_.openingNote().empty()) app_.log("prefs: " + prefs_.openingNote());
    if (prefs_.state() == engine::PreferenceStore::State::ReadOnly ||
        prefs_.state() == engine::PreferenceStore::State::Unavailable)
        app_.log("prefs: " + prefs_.lastError());
}

engine::Services PlatformServices::services() {
    engine::Services s;
    s.app = &app_;
    s.prefs = &prefs_;
    s.host = &host_;
    s.audio = audio_.get();
    s.clock = &clock_;
    s.fonts = fonts_.get();
    s.files = &files_;
    return s;
}

}  // namespace platform
