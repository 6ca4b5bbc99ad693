#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "engine/Application.h"
#include "engine/FixedClock.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/RecordingHostBridge.h"
#include "sim/BattleView.h"
#include "sim/Bot.h"
#include "sim/ChoicePolicy.h"
#include "sim/SilentAudioBackend.h"
#include "sim/SimOptions.h"
#include "sim/SimReport.h"
#include "sim/SoakReport.h"

namespace scene {
class ArtLibrary;
class BattleArt;
}  // namespace scene

class UI_Game;

namespace sim {

struct MinuteStats;

// One simulated battle of a freshly booted game: the real scene, headless and silent, a fixed clock,
// a host without videos, and the saved progress in memory or in a save directory. The generator is
// seeded before the scene is built and nothing else draws randomness, so a seed always plays the same
// battle. Each frame is exactly one physics step; the bot steers, every level-up is answered, the
// revive offer refused and the end screen closed with OK until the menu is back.
class BattleSim {
public:
    // The painted pictures, which never change: one copy may serve many runs.
    struct Art {
        std::shared_ptr<const scene::ArtLibrary> menu;
        std::shared_ptr<const scene::BattleArt> battle;

        // Paints both; do it before any run seeds the generator, so that no run's draws depend on it.
        static Art paint();
    };

    // With --soak-every, the soak lines go to `soak`, one a line.
    BattleSim(const SimOptions& options, uint32_t seed, Art art, std::ostream* soak = nullptr);
    ~BattleSim();
    BattleSim(const BattleSim&) = delete;
    BattleSim& operator=(const BattleSim&) = delete;

    // Plays the battle; throws std::runtime_error when the game does not start or stalls.
    SimReport run();

private:
    void boot();
    void startBattle();
    void playBattle();
    void closeEndScreen();
    void answerScreens();
    void chooseSkill();
    void prepareStep();
    void timedFrame();
    void observeStep();
    void observeLife(MinuteStats& minute);
    void checkResult();
    void recordEnd(const char* result);
    void noteBirth(int index, bool bigWave);
    void writeSoakLine(long steps);
    long battleSteps() const;
    MinuteStats& minuteOf(long steps);
    UI_Game& game() const;

    SimOptions options_;
    uint32_t seed_;
    Art art_;
    std::unique_ptr<Bot> bot_;
    ChoicePolicy choice_;

    engine::Application application_;
    std::unique_ptr<engine::PreferenceStore> prefs_;
    engine::FixedClock clock_;
    platform::RecordingHostBridge host_;
    SilentAudioBackend audio_;
    std::vector<std::string> log_;

    BattleView view_;
    SimReport report_;
    uint64_t start_step_ = 0;
    long cap_steps_ = 0;
    int last_kills_ = 0;
    int last_life_lost_ = 0;  // App::game_del_hp after the step before
    bool ended_ = false;
    std::vector<const SkillAll*> offered_;
    SoakReport soak_report_;
    std::ostream* soak_ = nullptr;

    std::unique_ptr<engine::Scene> scene_;  // last: it goes before the services it borrows
};

}  // namespace sim
