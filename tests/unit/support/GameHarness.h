#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/Logo.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/render/FollowCamera.h"
#include "platform/RecordingHostBridge.h"
#include "platform/SdlFileSource.h"
#include "scene/GameScene.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"

// The whole game, headless, for every test that boots it: the real scene on a memory store, a fixed
// clock, a recording host bridge, a recording audio backend and SDL's file layer, with the generator seeded.
// The services outlive the scene, so a test can boot, look at the store and boot again (a later launch on the
// same save); many harnesses may run one after another in a process. The menu art is painted once per process
// and shared. Including it brings in App and every screen class that App's fields name.
class GameHarness {
public:
    struct Options {
        std::string dataDir = WUXIA_DATA_DIR;
        // Table texts by file name (gk.csv, ...), used instead of the files of dataDir.
        std::map<std::string, std::string, std::less<>> tables;
        uint32_t seed = 1;
        // As the windowed game builds it: the battle left out until the player has consented.
        bool battleLater = false;
        // With battleLater, the screens' pictures too: the first screen's painted from before the scene
        // is made, the rest after the first frame (a library of the harness's own, not the shared one).
        bool artLater = false;
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Builds the game and runs its first frame, in which all of start-up happens. Booting again ends the
    // running game first.
    void boot();
    // Consents, boots and leaves the menu with nothing over it: the cover gone, the day's sign-in
    // (which opens by itself) closed, and one frame run.
    void openMenu();
    // Destroys the scene and puts the game's process-wide values back.
    void shutdown();
    // App's static accessors on this harness's store and clock with no scene at all, for the tests of
    // the saved values alone; shutdown() unbinds them. The record bound, which a test may point at
    // another clock.
    engine::Services& bindApp();

    // The options the next boot() takes: a test may change a table first.
    Options& options() { return options_; }
    engine::Scene& scene() { return *scene_; }
    // What the build left for later (battleLater): empty once the battle is built.
    const scene::GameScene::Later& later() const { return later_; }
    // The registered App; throws when there is none, which fails the test.
    App& app();
    // One frame with `seconds` of real time (one physics step by default).
    void frame(float seconds = engine::Time::kFixedDeltaTime);
    void frames(int count, float seconds = engine::Time::kFixedDeltaTime);
    // As a player does: press on the object's hit area, a frame, release there, a frame. A missing or
    // inactive object fails the test.
    void click(std::string_view path);
    // Names from the root joined by "/", or a bare name of exactly one active object; none otherwise.
    engine::GameObject* find(std::string_view path) const;
    template <class T>
    T* get(std::string_view path) const {
        engine::GameObject* o = find(path);
        return o ? o->getComponent<T>() : nullptr;
    }
    // Active in the tree: for a screen, open.
    bool isActive(std::string_view path) const;
    // The names of App's screens that are open, in the order of App's fields; none without an App.
    std::vector<std::string> openScreens() const;

    engine::Application application;
    engine::MemoryPreferenceStore prefs;
    engine::FixedClock clock{2024, 5, 20, 12, 0, 0};
    platform::RecordingHostBridge host;
    engine::RecordingAudioBackend audio;
    platform::SdlFileSource files;  // the tables read as the game reads them
    std::vector<std::string> log;

private:
    engine::Services services();
    // The scene's frame without fresh input, and the audio clock with it.
    void advance(float seconds);

    Options options_;
    scene::GameScene::Later later_;
    std::unique_ptr<engine::Scene> scene_;
    std::unique_ptr<engine::Services> bound_;  // what bindApp() lent App
};
