#pragma once

#include <ostream>
#include <string>

namespace sim {

// wuxia-sim --replay FILE: a recording of the game played again headless, as the game itself replays
// it (app::BattleReplay), with one JSON line per battle it holds: the battle as the replay played it,
// and whether the replay stayed equal to the recording; then a summary line: "summary", "equal", the
// "frames" played, the "battles" and the "departure" (null when equal). The verdict also goes to stderr.
class ReplayRun {
public:
    // `saveDir`: the folder the headless game may keep its log in; empty: a fresh one, removed after.
    ReplayRun(std::string file, std::string saveDir);

    // The exit code: 0 equal, 1 departed, 2 a file that is no recording.
    int run(std::ostream& out);

private:
    std::string file_;
    std::string saveDir_;
};

}  // namespace sim
