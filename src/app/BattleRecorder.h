#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BattleProbe.h"
#include "app/FrameTap.h"
#include "app/Recording.h"

namespace app {

// --record FILE: writes the run as it goes (Recording): the header before the scene is made, then
// each frame's input, life events, host reports and script moves, the skills gained, every battle's
// result and a check of the state every BattleProbe::kCheckFrames frames, flushed at each check so
// that a run that dies leaves what it had.
class BattleRecorder final : public FrameTap {
public:
    // A recorded run starts from a seed and a clock of its own: those given, else a fresh seed and the
    // device's date and time, which then runs on with the frames.
    static void settle(AppOptions& options);

    BattleRecorder(std::string path, std::string dataDir, const AppOptions& options);
    // False with `error` set when the file cannot be written.
    bool open(std::string& error);

    void beforeScene(engine::Services& services) override;
    void afterBuild(engine::Scene& scene) override;
    bool takesPlatformInput() const override { return true; }
    void scriptActed(const ScriptRunner::Command& command) override;
    void beforeFrame(engine::Scene& scene, long frame) override;
    bool afterFrame(engine::Scene& scene, long frame) override;
    int finish(int code) override;

private:
    void writeCanvas(const engine::Scene& scene, long frame);
    void write(const std::string& line) { out_ << line << '\n'; }

    std::string path_;
    std::string dataDir_;
    Recording::Header header_;
    std::ofstream out_;
    std::vector<Recording::Event> pending_;  // since the last frame began
    BattleProbe probe_;
    Recording::Check last_;
    engine::CanvasShape canvas_;  // the last one written; none is written while it is the reference
    long frames_ = 0;
};

}  // namespace app
