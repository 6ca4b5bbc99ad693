#include "app/GameApp.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/DebugOverlay.h"
#include "app/FrameStats.h"
#include "app/FrameTap.h"
#include "app/ScreenOpener.h"
#include "app/ScriptRunner.h"
#include "app/TableReloader.h"
#include "app/TablesFolder.h"
#include "app/TextDump.h"
#include "battle/UI_Game.h"
#include "core/AdsManager.h"
#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceSaver.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SceneRenderer.h"
#include "platform/DesktopPlatform.h"
#include "platform/DeviceHost.h"
#include "platform/FrameClock.h"
#include "platform/HeadlessPlatform.h"
#include "platform/HeapPolicy.h"
#include "platform/SavePaths.h"
#include "platform/VideoHostBridge.h"

namespace app {

namespace {

const std::string kSaveFolder = "wuxia";  // the platform's per-user folder of the game
const std::string kWindowTitle = "武侠";

// A script plays the same on any machine, and as fast as it goes: its frames are fixed steps unless it
// is asked to be watched in real time.
platform::FramePacing pacingOf(const AppOptions& options) {
    return options.script.empty() || options.realTime ? platform::FramePacing::Real
                                                      : platform::FramePacing::Fixed;
}

std::unique_ptr<platform::Platform> makePlatform(const AppOptions& options, platform::FramePacing pacing,
                                                 const ScriptRunner& script, const std::string& saveDir) {
    if (!options.headless) {
        const platform::DesktopPlatform::WindowRequest window{options.windowWidth, options.windowHeight,
                                                              options.fullscreen};
        if (auto desktop = platform::DesktopPlatform::create(kWindowTitle, saveDir, pacing, window))
            return desktop;
        std::fprintf(stderr, "wuxia: no window could be opened; running headless\n");
    }
    const bool offscreen = !options.screenshot.empty() || script.takesShots();
    return std::make_unique<platform::HeadlessPlatform>(saveDir, offscreen);
}

// While a video plays the player's presses are the video's: the game gets none, and nothing stays held.
void holdBackWhilePlaying(const platform::VideoHostBridge* videoHost, engine::Input& input) {
    if (videoHost && videoHost->isPlaying()) input.clear();
}

// What the game could not save while it ran gets its last tries; a failure is said, not hidden.
void saveAtExit(engine::PreferenceStore& prefs, engine::Application& app) {
    for (int attempt = 0; attempt < engine::PreferenceSaver::kAttemptsBeforeReport; ++attempt)
        if (prefs.save()) return;
    app.warn("prefs: progress not saved at exit: " + prefs.lastError());
}

using Stopwatch = std::chrono::steady_clock;

double secondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

int liveEnemies() {
    const UI_Game* game = UI_Game::Instance();
    return game && game->gameObject().activeInHierarchy() ? game->liveEnemies() : 0;
}

// Start-up is judged by the first picture a player sees: how long it took from here.
void reportFirstFrame(engine::Application& app, Stopwatch::time_point launched) {
    const long ms = std::lround(secondsSince(launched) * 1000.0);
    app.log("start-up: first frame presented after " + std::to_string(ms) + " ms");
}

// A screenshot and, beside it, the texts its frame drew.
bool saveShot(engine::GraphicsDevice& device, const std::string& file, const engine::DrawnTexts& texts,
              const engine::Letterbox& box) {
    return device.saveScreenshot(file) && TextDump::write(TextDump::pathFor(file), texts, box);
}

// The canvas takes the window's shape; on a phone the host tells what its cutouts take from it.
engine::CanvasShape canvasOf(const platform::Platform& platform, const engine::HostBridge* host) {
    return platform.letterbox().shape(host ? host->displayCutout() : engine::EdgeInsets{});
}

engine::Color clearColorOf(engine::Scene& scene) {
    engine::Camera* camera = engine::Camera::main(scene);
    return camera ? camera->backgroundColor : engine::Color::black();
}

}  // namespace

int playGame(const AppOptions& options, const scene::GameScene::Content& content, FrameTap* tap,
             const FrameHook& eachFrame) {
    platform::HeapPolicy::shareOneHeap();  // before the painting's threads start
    scene::GameScene::Later later;
    scene::GameScene::startPainting(later);
    return runGame(
        options, [&](engine::Scene& scene) { scene::GameScene::build(scene, content, later); }, eachFrame,
        [&later](engine::Scene& scene) {
            // What the painting freed goes back before the next frame sends the packed atlases to the
            // device, which then holds a copy of its own.
            if (scene::GameScene::finishArtWhenPainted(later)) platform::HeapPolicy::releaseFreeMemory();
            scene::GameScene::finishSoundWhenMade(scene, later);
            if (scene::GameScene::finishBattleWhenDue(scene, later))
                platform::HeapPolicy::releaseFreeMemory();
        },
        tap);
}

platform::VideoHostBridge::Names videoHostNames() {
    using Host = AdsManager::Host;
    return {std::string(Host::kInitSdk), std::string(Host::kRewardVideo), std::string(Host::kInterstitial),
            std::string(Host::kReceiver), std::string(Host::kVideoSuccess)};
}

int runGame(const AppOptions& options, const SceneBuilder& build, const FrameHook& eachFrame,
            const SceneBuilder& afterFrame, FrameTap* tap) {
    const Stopwatch::time_point launched = Stopwatch::now();
    if (options.headless && options.realTime) {
        std::fprintf(stderr,
                     "wuxia: --real-time paces the frames of a window, and --headless has none; "
                     "give one of them\n");
        return 2;
    }
    platform::HeapPolicy::shareOneHeap();
    std::string saveDir =
        options.saveDir.empty() ? platform::SavePaths::defaultSaveDir(kSaveFolder) : options.saveDir;
    if (!platform::SavePaths::ensureDir(saveDir)) {
        std::fprintf(stderr, "wuxia: cannot use save directory %s\n", saveDir.c_str());
        return 2;
    }
    if (options.seed) engine::Random::setSeed(*options.seed);

    ScriptRunner script;
    if (!options.script.empty() && !script.loadFile(options.script)) {
        std::fprintf(stderr, "%s\n", script.error().c_str());
        return 2;
    }
    if (script.movesClock() && !options.clock) {
        std::fprintf(stderr, "wuxia: the script moves the clock; give the time it starts at with --clock\n");
        return 2;
    }

    // Under fixed pacing nobody watches the frames go by: only those a screenshot keeps are drawn, which
    // spares the rasterizer nearly all its work. The draw list is built every frame all the same.
    const platform::FramePacing pacing = pacingOf(options);
    std::unique_ptr<platform::Platform> platform = makePlatform(options, pacing, script, saveDir);
    engine::Services services = platform->services();
    services.app->setVerbose(options.verbose);
    // A phone's activity carries the ad SDK. A desktop has none, so its host grants the videos;
    // without it every call fails.
    std::unique_ptr<platform::DeviceHost> deviceHost = platform::DeviceHost::open(*services.app);
    std::unique_ptr<platform::VideoHostBridge> videoHost;
    if (deviceHost) {
        services.host = deviceHost.get();
    } else if (!options.noVideos) {
        videoHost = std::make_unique<platform::VideoHostBridge>(videoHostNames());
        services.host = videoHost.get();
    }
    std::optional<platform::FrameClock> clock;
    if (options.clock) {
        clock.emplace(*options.clock);
        services.clock = &*clock;
        script.setClock(&*clock);
    }
    const std::string dataDir = TablesFolder::find(options.dataDir);
    services.app->log("data: tables from " + dataDir);
    if (tap) tap->beforeScene(services);
    auto scene = std::make_unique<engine::Scene>(services);
    build(*scene);
    TableReloader tables(dataDir);  // F5 with --debug
    ScreenOpener opener(options.screen);
    if (tap) {
        tap->afterBuild(*scene);
        script.setActionListener([tap](const ScriptRunner::Command& c) { tap->scriptActed(c); });
    }
    engine::Input windowInput;  // what the window gives while a replay plays: nobody's

    engine::SceneRenderer renderer;
    engine::DrawList drawList;
    engine::DrawnTexts drawnTexts;  // listed only in the frames that a screenshot keeps
    engine::GraphicsDevice& device = platform->graphics();
    long frames = 0;
    bool outOfFrames = false;
    FrameStats stats;
    DebugOverlay statsOverlay;
    bool statsShown = false;  // F3
    bool presentedOnce = false;
    platform->frameSeconds();
    while (true) {
        engine::Input& input = scene->input();
        input.beginFrame();
        windowInput.clear();
        if (!platform->pumpEvents(tap && !tap->takesPlatformInput() ? windowInput : input)) break;
        scene->setCanvas(canvasOf(*platform, services.host));
        script.beforeFrame(*scene);  // a quit takes effect once this frame is drawn
        if (eachFrame && !eachFrame(*scene)) break;
        if (input.wasKeyPressed(engine::Key::F3)) statsShown = !statsShown;
        if (options.debug) tables.beforeFrame(*scene, input.wasKeyPressed(engine::Key::F5));
        holdBackWhilePlaying(videoHost.get(), input);

        // A recorded run's frames are fixed steps, so that the recording need not hold their lengths.
        const float seconds = tap ? platform::Platform::kFixedFrameSeconds : platform->frameSeconds();
        if (videoHost) videoHost->advance(seconds, scene->hostMessages());
        if (deviceHost) deviceHost->deliver(scene->hostMessages());
        if (tap) tap->beforeFrame(*scene, frames);
        if (clock) clock->advance(seconds);
        const Stopwatch::time_point stepStart = Stopwatch::now();
        scene->beginFrame(seconds);
        const double stepSeconds = secondsSince(stepStart);
        const Stopwatch::time_point renderStart = Stopwatch::now();
        const bool shotComing = script.shotPending() || (!options.screenshot.empty() && options.frames &&
                                                         frames + 1 >= *options.frames);
        renderer.render(*scene, drawList, services.fonts, shotComing ? &drawnTexts : nullptr);
        if (videoHost) videoHost->drawOverlay(drawList, services.fonts);
        if (statsShown) statsOverlay.draw(drawList, services.fonts, stats.lines());
        tables.draw(drawList, services.fonts);
        ++frames;
        const bool lastFrame = options.frames && frames >= *options.frames;
        outOfFrames = lastFrame;
        const bool shotAtEnd = lastFrame && !options.screenshot.empty();
        const bool drawn = pacing == platform::FramePacing::Real || script.shotPending() || shotAtEnd;
        if (drawn) device.render(drawList, clearColorOf(*scene));
        // Counting the enemies walks the whole battle: only while the readout shows it.
        stats.add({seconds, stepSeconds, secondsSince(renderStart), statsShown ? liveEnemies() : 0,
                   device.lastBatchCount()});
        const engine::Letterbox box = platform->letterbox();
        script.afterRender([&](const std::string& file) { return saveShot(device, file, drawnTexts, box); });
        if (shotAtEnd && !saveShot(device, options.screenshot, drawnTexts, box)) {
            std::fprintf(stderr, "wuxia: could not write %s\n", options.screenshot.c_str());
            return 1;
        }
        if (drawn) device.present();
        if (drawn && !presentedOnce) {
            reportFirstFrame(*services.app, launched);
            platform::HeapPolicy::releaseFreeMemory();  // what start-up's painting left behind
        }
        presentedOnce = presentedOnce || drawn;
        scene->endFrame();
        if (frames == 1) platform->openAfterFirstFrame();  // before the scene makes its sounds
        if (afterFrame) afterFrame(*scene);
        opener.afterFrame();
        if (tap && !tap->afterFrame(*scene, frames - 1)) break;
        if (lastFrame || services.app->isQuitRequested() || script.wantsQuit()) break;
        platform->waitForNextFrame(services.app->targetFrameRate());
    }
    if (outOfFrames) script.endedEarly("the frames of --frames ran out");
    if (script.hasFailed()) {
        std::fprintf(stderr, "%s\n", script.error().c_str());
        return tap ? tap->finish(1) : 1;
    }
    int code = services.app->exitCode();
    if (tap) code = tap->finish(code);
    scene.reset();
    saveAtExit(*services.prefs, *services.app);
    return code;
}

}  // namespace app
