#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combat/BattleTally.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/HostMessageQueue.h"
#include "engine/InputEvent.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/CanvasShape.h"

namespace app {

// What a recorded run needs to be played again, and what it came to, as a small text file: a header
// (the build, the tables, the seed, the clock's start, the switches, the host, the screen opened at
// start-up, every saved value at launch), then one line per thing that happened, each starting with its frame
// (0 the first):
//   F down|move|up ID X Y, F wheel D, F key-down|key-up NAME, F stick X Y, F pad-down|pad-up NAME,
//   F override X Y | F override none, F release-all, F clear     what reached the input, in order
//   F life background|foreground|low-memory                      the app's life
//   F canvas WIDTH LEFT RIGHT TOP BOTTOM     from this frame the canvas's width and cutouts (the battle
//                                            shows as much ground across as the window's shape)
//   F host OBJECT METHOD MESSAGE                                 a report of the host activity
//   F clock +SECONDS | F learn INDEX LEVEL | F set KEY N         a script's moves on the game
//   F skill INDEX LEVEL        from this frame the hero holds that skill at that level
//   F check CHAIN X Y LIFE KILLS ENEMIES                         the state after the frame (BattleProbe)
//   F battle FIGHT RESULT STEPS KILLS LEVEL COINS SKILLS DAMAGE  a battle reached its result
//   F end                                                        the run ended before frame F
// Texts are JSON strings; numbers written so that they read back exactly.
class Recording {
public:
    static constexpr std::string_view kMagic = "wuxia-recording";
    static constexpr int kVersion = 1;

    struct Pref {
        std::string key;
        engine::PreferenceStore::ValueKind kind = engine::PreferenceStore::ValueKind::Int;
        std::string value;  // an int in decimal, or the text

        bool operator==(const Pref&) const = default;
    };

    struct Header {
        std::string build;
        std::string tables;
        uint32_t seed = 0;
        engine::LocalDateTime clock;
        bool debug = false;
        bool videos = true;  // the desktop's host grants reward videos; false: every call fails
        std::string screen;  // --screen's name (StartScreen::name); empty: none
        engine::PreferenceStore::State store = engine::PreferenceStore::State::Writable;
        std::vector<Pref> prefs;
    };

    // Something the run was given in a frame, which a replay gives again.
    struct Event {
        enum class Kind : uint8_t { Input, Life, Host, Clock, Learn, SetPref, Canvas };
        long frame = 0;
        Kind kind = Kind::Input;
        engine::InputEvent input;
        engine::Application::LifeEvent life = engine::Application::LifeEvent::LowMemory;
        engine::HostMessageQueue::Message host;
        int64_t seconds = 0;  // Clock
        int index = 0;        // Learn: the skill; SetPref: the value
        int level = 0;        // Learn
        std::string key;      // SetPref
        engine::CanvasShape canvas;
    };

    // The state after a frame, as BattleProbe reads it.
    struct Check {
        long frame = 0;
        uint64_t chain = 0;  // every frame's state so far, folded
        float x = 0.0f;      // the hero's position, 0 0 outside a battle
        float y = 0.0f;
        int life = 0;
        int kills = 0;
        int enemies = 0;

        bool operator==(const Check&) const = default;
    };

    struct Skill {
        long frame = 0;
        int index = 0;
        int level = 0;

        bool operator==(const Skill&) const = default;
    };

    static constexpr size_t kDamageSources = BattleTally::kSources;
    struct Battle {
        long frame = 0;
        int fight = 0;
        std::string result;  // "win" or "lose"
        int64_t steps = 0;   // physics steps of battle time
        int kills = 0;
        int level = 1;
        int coins = 0;
        std::vector<std::pair<int, int>> skills;  // index, level
        std::array<int64_t, kDamageSources> damage{};

        bool operator==(const Battle&) const = default;
        double seconds() const;
        // "win after 95.3 s, 120 kills, level 8" and each skill's damage.
        std::string describe() const;
    };

    Header header;
    std::vector<Event> events;
    std::vector<Check> checks;
    std::vector<Skill> skills;
    std::vector<Battle> battles;
    std::optional<long> end;  // frames the run lasted

    static std::string headerText(const Header& header);
    static std::string lineOf(const Event& event);
    static std::string lineOf(const Check& check);
    static std::string lineOf(const Skill& skill);
    static std::string lineOf(const Battle& battle);
    static std::string endLine(long frames);

    // The whole text; false with `error` naming the line on anything it cannot read, a frame that goes
    // back, or a header that is not whole.
    bool read(const std::string& text, std::string& error);
    bool readFile(const std::string& path, std::string& error);
};

}  // namespace app
