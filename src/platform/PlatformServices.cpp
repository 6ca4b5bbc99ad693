/*
 * Builds the game's services in one object and hands them out as a bundle of borrowed pointers,
 * valid only while that object lives.
 */
#include "platform/PlatformServices.h"

#include "platform/FileLogSink.h"

namespace platform {

PlatformServices::PlatformServices(const std::string& saveDir, std::unique_ptr<engine::AudioBackend> audio,
                                   std::unique_ptr<engine::FontRasterizer> fonts)
    : saveDir_(saveDir), prefs_(saveDir), audio_(std::move(audio)), fonts_(std::move(fonts)) {
    // The preference store was built in the initializer list, before there were sinks, so what it
    // found is logged further down, once both sinks are added.
    app_.addLogSink(FileLogSink::standardError(), engine::Application::SinkKind::WarningsUnlessVerbose);
    app_.addLogSink(FileLogSink(saveDir));
    // Something the opening had to set aside is worth a look even when nothing was lost.
    if (!prefs_.openingNote().empty()) app_.warn("prefs: " + prefs_.openingNote());
    if (prefs_.state() == engine::PreferenceStore::State::ReadOnly ||
        prefs_.state() == engine::PreferenceStore::State::Unavailable)
        app_.warn("prefs: " + prefs_.lastError());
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
