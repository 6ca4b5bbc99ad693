#pragma once

namespace engine {

class Application;
class AudioBackend;
class Clock;
class FileSource;
class FontRasterizer;
class HostBridge;
class PreferenceStore;

// What the platform backend lends to a scene. Every pointer is set by the backend that builds the
// scene (desktop, headless or test) and outlives it.
struct Services {
    Application* app = nullptr;
    PreferenceStore* prefs = nullptr;
    HostBridge* host = nullptr;
    AudioBackend* audio = nullptr;
    Clock* clock = nullptr;
    FontRasterizer* fonts = nullptr;
    FileSource* files = nullptr;  // the shipped files; plain local files when none
};

}  // namespace engine
