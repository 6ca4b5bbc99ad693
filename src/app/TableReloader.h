#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/DebugOverlay.h"

class CsvManager;

namespace engine {
class DrawList;
class FontRasterizer;
class Scene;
}  // namespace engine

namespace app {

// The designer's F5 (with --debug): every table read again from the data folder and checked as at
// start-up. Tables that pass replace the running game's, so that every screen opened afterwards and
// the next battle read them; a battle under way keeps the tables it started with until it closes, as
// its rows may be gone from the new ones. A fault shows over the game until the next F5, and the old
// tables stay.
class TableReloader {
public:
    static constexpr int kNoticeFrames = 180;  // how long "tables reloaded" shows

    explicit TableReloader(std::string dataDir);
    ~TableReloader();

    // `requested`: F5 went down this frame. Called before the scene's frame.
    void beforeFrame(engine::Scene& scene, bool requested);
    void draw(engine::DrawList& list, engine::FontRasterizer* fonts);
    // What shows over the game now: nothing, the notice, or the fault.
    const std::vector<std::string>& lines() const { return lines_; }
    bool isWaitingForBattleEnd() const { return pending_ != nullptr; }

private:
    void reload(engine::Scene& scene);
    void takePending(engine::Scene& scene);
    void say(engine::Scene& scene, std::vector<std::string> lines, bool fault);

    std::string dataDir_;
    std::unique_ptr<CsvManager> pending_;  // checked, waiting for the battle to close
    std::vector<std::string> lines_;
    int noticeLeft_ = 0;  // frames; a fault stays
    DebugOverlay overlay_;
    bool faultShown_ = false;
};

}  // namespace app
