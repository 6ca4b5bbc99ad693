/*
 * Plays a recording through the game's own run loop, headless, and writes the outcome as JSON
 * lines. The replay object is loaded first, then adjusts the game's options, accompanies the run
 * and finally supplies the battles, the frame count and the departure that are printed. An
 * unreadable recording ends the run before any folder or scene is set up.
 */
#include "sim/ReplayRun.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/AppOptions.h"
#include "app/BattleReplay.h"
#include "app/GameApp.h"
#include "app/TablesFolder.h"
#include "engine/Json.h"
#include "scene/GameScene.h"
#include "sim/SimReport.h"

namespace sim {

namespace {

engine::Json battleJson(const app::Recording::Battle& b, bool equal) {
    engine::Json out;
    out["fight"] = b.fight;
    out["result"] = b.result;
    out["seconds"] = SimReport::secondsOf(static_cast<long>(b.steps));
    out["kills"] = b.kills;
    out["level"] = b.level;
    out["coins"] = b.coins;
    out["skills"] = engine::Json::array();
    for (const auto& [index, level] : b.skills)
        out["skills"].push_back({{"index", index}, {"level", level}});
    out["damage"] = SimReport::damageJson(b.damage);
    out["equal"] = equal;
    return out;
}

}  // namespace

ReplayRun::ReplayRun(std::string file, std::string saveDir)
    : file_(std::move(file)), saveDir_(std::move(saveDir)) {}

int ReplayRun::run(std::ostream& out) {
    // Its messages go to stderr, so that `out` carries nothing but JSON.
    app::BattleReplay replay(stderr);
    std::string error;
    if (!replay.load(file_, error)) {
        std::fprintf(stderr, "wuxia-sim: %s\n", error.c_str());
        return 2;
    }
    app::AppOptions game;
    game.headless = true;
    const bool ownFolder = saveDir_.empty();
    // The process id keeps replays running at the same time out of each other's folders.
    game.saveDir =
        ownFolder
            ? (std::filesystem::temp_directory_path() / ("wuxia-sim-replay-" + std::to_string(getpid())))
                  .string()
            : saveDir_;
    // Must come before content copies game.debug below, so that the scene is built with the
    // options as the replay leaves them.
    replay.applyTo(game);
    game.dataDir = app::TablesFolder::find({});
    scene::GameScene::Content content;
    content.dataDir = game.dataDir;
    content.debug = game.debug;
    replay.setDataDir(game.dataDir);
    // Shared by the build callback and the finishing one, so it has to outlive runGame.
    scene::GameScene::Later later;
    const int code = app::runGame(
        game, [&](engine::Scene& scene) { scene::GameScene::build(scene, content, later); }, {},
        [&later](engine::Scene& scene) { scene::GameScene::finishBattleWhenDue(scene, later); }, &replay);
    // The verdict is that of the whole replay, so each battle's line carries the same "equal".
    for (const app::Recording::Battle& battle : replay.battles())
        out << battleJson(battle, !replay.hasDeparted()).dump() << '\n';
    engine::Json summary;
    summary["summary"] = true;
    summary["equal"] = !replay.hasDeparted();
    summary["frames"] = replay.frames();
    summary["battles"] = replay.battles().size();
    summary["departure"] = replay.departure() ? engine::Json(*replay.departure()) : engine::Json(nullptr);
    out << summary.dump() << '\n' << std::flush;
    std::error_code ignored;
    // Only the folder made for this run is removed, never one the caller named; a failed removal
    // neither throws nor changes the exit code.
    if (ownFolder) std::filesystem::remove_all(game.saveDir, ignored);
    return code;
}

}  // namespace sim
