/*
 * Reloads the data tables in two steps, so that a bad file never reaches the running game. A
 * request reads and checks everything into a separate CsvManager, which waits in pending_. Each
 * frame then tries to hand it to the live one, which happens once no battle is open. Each outcome
 * is both logged and kept in lines_ for draw().
 */
#include "app/TableReloader.h"

#include <utility>

#include "battle/UI_Game.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/Application.h"
#include "engine/FileSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LocalFileSource.h"
#include "engine/Scene.h"
#include "engine/render/CanvasShape.h"
#include "scene/DataFiles.h"

namespace app {

namespace {

// Across the top of the canvas, over everything: one line of a data error is long.
constexpr float kInset = 20.0f;
// The canvas origin is its centre with y up, so a height of 1080 puts the top line at 540 - 20 =
// 520.
constexpr float kTop = engine::CanvasShape::kHeight / 2.0f - kInset;
constexpr DebugOverlay::Look kNotice{DebugOverlay::Look::Side::Left, kInset, kTop, true, 0.0f,
                                     engine::Color::hex(0x9FE3C8)};
constexpr DebugOverlay::Look kFault{DebugOverlay::Look::Side::Left, kInset, kTop, true, 0.0f,
                                    engine::Color::hex(0xFF8A7A)};

bool battleUnderWay() {
    const App* app = App::Instance();
    return app && app->ui_game && app->ui_game->gameObject().activeSelf();
}

}  // namespace

TableReloader::TableReloader(std::string dataDir) : dataDir_(std::move(dataDir)) {}

// Defined here because unique_ptr needs the complete CsvManager to delete it, and the header only
// declares it.
TableReloader::~TableReloader() = default;

void TableReloader::beforeFrame(engine::Scene& scene, bool requested) {
    // Counts down before anything new is said, so a message set below keeps its full time; a count
    // of 0 means there is nothing to expire.
    if (noticeLeft_ > 0 && --noticeLeft_ == 0) lines_.clear();
    if (requested) reload(scene);
    // Runs after reload(), so outside a battle the new tables are taken in the same frame as the
    // request.
    if (pending_ && !battleUnderWay()) takePending(scene);
}

void TableReloader::reload(engine::Scene& scene) {
    CsvManager* live = CsvManager::Instance();
    if (!live) return;
    engine::LocalFileSource localFiles;
    engine::FileSource& files = scene.services().files ? *scene.services().files : localFiles;
    auto checked = std::make_unique<CsvManager>();
    if (auto fault = scene::DataFiles::readChecked(files, dataDir_, *checked)) {
        pending_.reset();  // what F5 asked for last is what counts
        say(scene, {"tables not reloaded, the old ones stay:", *fault}, true);
        return;
    }
    pending_ = std::move(checked);
    // Outside a battle nothing is said here, as takePending() reports right afterwards.
    if (battleUnderWay()) say(scene, {"tables checked: the next battle takes them"}, false);
}

void TableReloader::takePending(engine::Scene& scene) {
    CsvManager* live = CsvManager::Instance();
    if (!live) {  // the session that asked for them has gone, and its tables with it
        pending_.reset();
        return;
    }
    live->takeTables(*pending_);
    pending_.reset();
    say(scene, {"tables reloaded from " + dataDir_}, false);
}

void TableReloader::say(engine::Scene& scene, std::vector<std::string> lines, bool fault) {
    std::string logged;
    for (const std::string& line : lines)
        logged += (logged.empty() ? "" : " ") + line;
    if (fault)
        scene.services().app->warn(logged);
    else
        scene.services().app->log(logged);
    lines_ = std::move(lines);
    faultShown_ = fault;
    // The 0 also stops an earlier notice's countdown, which would otherwise clear the fault.
    noticeLeft_ = fault ? 0 : kNoticeFrames;
}

void TableReloader::draw(engine::DrawList& list, engine::FontRasterizer* fonts) {
    overlay_.draw(list, fonts, lines_, faultShown_ ? kFault : kNotice);
}

}  // namespace app
