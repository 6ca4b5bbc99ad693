#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "app/AppOptions.h"
#include "app/FlagReader.h"
#include "app/FrameTap.h"
#include "app/GameApp.h"
#include "app/TablesFolder.h"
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
    return app::playGame(options, content, tap.get(), piloted);
}
