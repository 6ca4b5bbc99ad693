/*
 * Turns --record or --replay into the tap for the run. Flags that contradict each other are
 * refused before a file is touched, and a failure prints its reason and returns 2 with `out` left
 * alone.
 */
#include "app/FrameTap.h"

#include <cstdio>

#include "app/BattleRecorder.h"
#include "app/BattleReplay.h"

namespace app {

std::optional<int> FrameTap::fromOptions(AppOptions& options, const std::string& dataDir,
                                         std::unique_ptr<FrameTap>& out) {
    std::string error;
    if (!options.record.empty() && !options.replay.empty())
        error = "wuxia: --record and --replay do not go together";
    if (!options.replay.empty() && !options.script.empty())
        error = "wuxia: a replay takes its input from the recording, not from --script";
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!options.record.empty()) {
        // Settled before the recorder is made, because the recorder is built from these same
        // options.
        BattleRecorder::settle(options);
        auto recorder = std::make_unique<BattleRecorder>(options.record, dataDir, options);
        if (!recorder->open(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        out = std::move(recorder);
    }
    if (!options.replay.empty()) {
        auto replay = std::make_unique<BattleReplay>();
        if (!replay->load(options.replay, error)) {
            std::fprintf(stderr, "wuxia: %s\n", error.c_str());
            return 2;
        }
        // Only a recording that loaded may change the options; a failed load has returned by now.
        replay->setDataDir(dataDir);
        replay->applyTo(options);
        out = std::move(replay);
    }
    return std::nullopt;
}

}  // namespace app
