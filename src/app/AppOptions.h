#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/StartScreen.h"
#include "engine/Clock.h"

namespace app {

// The desktop executable's flags.
struct AppOptions {
    std::string saveDir;           // --save-dir DIR; empty: the platform's own place
    std::optional<uint32_t> seed;  // --seed N
    bool headless = false;         // --headless: no window, no audio
    std::optional<long> frames;    // --frames N: quit after N frames
    std::string screenshot;        // --screenshot FILE: PNG of the last frame
    std::string script;            // --script FILE
    bool debug = false;            // --debug: the development switch: the boss comes at once, no waves
    bool noVideos = false;         // --no-videos: a host whose reward videos never succeed
    // --clock "YYYY-MM-DD HH:MM": the local date and time the game starts from, then running with the
    // frames; a script may move it on. None: the device's clock.
    std::optional<engine::LocalDateTime> clock;
    bool realTime = false;  // --real-time: a script's frames keep the wall clock and the frame cap
    // --window WxH: the desktop window's size, windowed; none: as the last launch left it.
    std::optional<int> windowWidth;
    std::optional<int> windowHeight;
    bool fullscreen = false;  // --fullscreen: the desktop window opens full screen
    bool verbose = false;     // --verbose: the terminal shows the log's every line, not just its warnings
    // --data DIR: the folder of the tables; empty: the installed game's, else the built-in one.
    std::string dataDir;
    std::optional<StartScreen> screen;  // --screen NAME: the screen opened once the game has started
    std::string record;                 // --record FILE: the run written down to be played again
    std::string replay;                 // --replay FILE: a recorded run played again
    // --bot NAME: the simulator's bot plays every battle, answering level-ups by --choice NAME
    // (greedy unless given); the executable checks the names. Empty: the player steers.
    std::string bot;
    std::string choice = "greedy";
    bool help = false;

    // False with `error` set on an unknown flag or a missing or bad value (a value left out before the
    // next flag is missing, not taken as the value).
    bool parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

}  // namespace app
