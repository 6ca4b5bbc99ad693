#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/BattleProbe.h"
#include "app/FrameTap.h"
#include "app/Recording.h"
#include "engine/prefs/MemoryPreferenceStore.h"

namespace app {

// --replay FILE: plays a recording again. The run starts from the recording's seed, clock, switches
// and saved values (held in memory: the player's own save is never written), takes no input of the
// window's and gives the game each frame what the recording gave it. After every frame it reads the
// game as the recorder did and compares: the first check, skill or battle result that differs ends
// the run, named with its frame. A recording of another build or other tables is said so first.
class BattleReplay final : public FrameTap {
public:
    // Where the verdict and the departure are written.
    explicit BattleReplay(std::FILE* say = stdout) : say_(say) {}

    // False with `error` set when the file cannot be read as a recording.
    bool load(const std::string& path, std::string& error);
    // The recording's seed, clock and switches in place of the given ones.
    void applyTo(AppOptions& options) const;
    void setDataDir(std::string dataDir) { dataDir_ = std::move(dataDir); }

    void beforeScene(engine::Services& services) override;
    void afterBuild(engine::Scene& scene) override;
    bool takesPlatformInput() const override { return false; }
    void scriptActed(const ScriptRunner::Command& command) override;
    void beforeFrame(engine::Scene& scene, long frame) override;
    bool afterFrame(engine::Scene& scene, long frame) override;
    // 1 once departed, else `code`; the verdict is said.
    int finish(int code) override;

    const Recording& recording() const { return recording_; }
    bool hasDeparted() const { return departure_.has_value(); }
    // Where and how it departed, as the verdict says it.
    const std::optional<std::string>& departure() const { return departure_; }
    long frames() const { return frames_; }
    // The battles as the replay played them.
    const std::vector<Recording::Battle>& battles() const { return battles_; }

private:
    void give(engine::Scene& scene, const Recording::Event& event);
    void giveLife(engine::Application& app);
    void depart(const std::string& what);
    bool compareChecks(const Recording::Check& seen);
    bool compareSkills(long frame, const std::vector<Recording::Skill>& seen);
    bool compareBattle(long frame, const std::optional<Recording::Battle>& seen);

    std::FILE* say_;
    std::string dataDir_ = WUXIA_DATA_DIR;
    Recording recording_;
    engine::MemoryPreferenceStore prefs_;
    std::vector<std::string> warnings_;
    BattleProbe probe_;
    size_t nextEvent_ = 0;
    size_t nextCheck_ = 0;
    size_t nextSkill_ = 0;
    size_t nextBattle_ = 0;
    long lastAgreed_ = -1;  // the frame of the last check that agreed
    long frames_ = 0;
    engine::CanvasShape canvas_;  // the recording's, whatever the window's shape
    bool inBackground_ = false;   // as the recording's life events left the app
    std::optional<std::string> departure_;
    std::vector<Recording::Battle> battles_;
};

}  // namespace app
