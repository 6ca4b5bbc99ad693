#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/FlagReader.h"
#include "app/FrameTap.h"
#include "app/GameApp.h"
#include "app/TablesFolder.h"
#include "engine/Scene.h"
#include "platform/HeapPolicy.h"
#include "scene/GameScene.h"
#include "sim/WindowPilot.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (const std::optional<int> exit = app::FlagReader::readOrExit("wuxia", options, argc, argv))
        return *exit;
    options.dataDir = app::TablesFolder::find(options.dataDir);  // what F5 reads again, too
    scene::GameScene::Content content;
    content.dataDir = options.dataDir;
    std::unique_ptr<app::FrameTap> tap;
    if (const std::optional<int> exit = app::FrameTap::fromOptions(options, options.dataDir, tap))
        return *exit;
    std::unique_ptr<sim::WindowPilot> pilot;
    if (!options.bot.empty()) {
        std::string error;
        pilot = sim::WindowPilot::make(options.bot, options.choice, error);
        if (!pilot) {
            std::fprintf(stderr, "wuxia: %s\n%s\n", error.c_str(), app::AppOptions::usage());
            return 2;
        }
    }
    app::FrameHook piloted;
    if (pilot)
        piloted = [&pilot](engine::Scene& scene) {
            pilot->beforeFrame(scene);
            return true;
        };
    content.debug = options.debug;
    // The first screen shows before the battle is painted and built.
    scene::GameScene::Later later;
    bool trimDue = false;
    return app::runGame(
        options, [&](engine::Scene& scene) { scene::GameScene::build(scene, content, later); }, piloted,
        [&later, &trimDue](engine::Scene& scene) {
            // The atlases packed after the first frame take over from the first screen's own in the
            // next frame drawn: what the old ones held on the device goes back after it.
            if (trimDue) platform::HeapPolicy::releaseFreeMemory();
            trimDue = scene::GameScene::finishArtWhenPainted(later);
            if (scene::GameScene::finishBattleWhenDue(scene, later))
                platform::HeapPolicy::releaseFreeMemory();
        },
        tap.get());
}
