/*
 * Turns the command line into a running game and returns its exit code; an argument or tap step
 * that yields a code ends the program before playGame.
 */
#include <memory>
#include <optional>

#include "app/AppOptions.h"
#include "app/FlagReader.h"
#include "app/FrameTap.h"
#include "app/GameApp.h"
#include "app/TablesFolder.h"
#include "scene/GameScene.h"

int main(int argc, char** argv) {
    app::AppOptions options;
    if (const std::optional<int> exit = app::FlagReader::readOrExit("wuxia", options, argc, argv))
        return *exit;
    options.dataDir = app::TablesFolder::find(options.dataDir);  // what F5 reads again, too
    scene::GameScene::Content content;
    content.dataDir = options.dataDir;
    // Owned here so that it outlives playGame, which gets a bare pointer.
    std::unique_ptr<app::FrameTap> tap;
    if (const std::optional<int> exit = app::FrameTap::fromOptions(options, options.dataDir, tap))
        return *exit;
    content.debug = options.debug;
    return app::playGame(options, content, tap.get());
}
