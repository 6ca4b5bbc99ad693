// wuxia-monkey: the real game, headless on a real store in a fresh folder, played by a random monkey
// for a number of actions; relaunched on the same save when the game quits. Between frames the game's
// invariants are checked, the store now and then; the first broken one ends the run with exit code 1,
// the seed, the action and the last actions.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "GameInvariants.h"
#include "MonkeyPlayer.h"
#include "ScreenTally.h"
#include "StoreCheck.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "core/App.h"
#include "engine/Scene.h"
#include "scene/GameScene.h"

namespace {

struct Flags {
    uint32_t seed = 1;
    long actions = 2000;
    long storeEvery = 250;  // actions between two store checks
    bool debug = false;
    bool keep = false;
};

constexpr const char* kUsage =
    "usage: wuxia-monkey [--seed N] [--actions N] [--store-every N] [--debug] [--keep]";

// Takes the value only when the whole text is a number in range for T: "12x" stops at the x and is
// refused, and so is "-1" for the unsigned seed.
template <class T>
bool number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parse(int argc, char** argv, Flags& flags) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--debug") {
            flags.debug = true;
            continue;
        }
        if (flag == "--keep") {
            flags.keep = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        // An unknown flag matches none of the three and so ends in the usage text, as does a zero
        // or negative count. The check against zero also keeps the remainder by storeEvery in
        // frame() from dividing by zero.
        const bool ok = (flag == "--seed" && number(value, flags.seed)) ||
                        (flag == "--actions" && number(value, flags.actions) && flags.actions > 0) ||
                        (flag == "--store-every" && number(value, flags.storeEvery) && flags.storeEvery > 0);
        if (!ok) return false;
    }
    return true;
}

std::string freshSaveDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-monkey-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern itself becomes the folder's name and must
    // be a writable string.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Plays one monkey over as many launches as it takes. The player, the tally and the save folder
// live as long as this object, so the action count and the random sequence carry on when the game
// quits and is launched again. broken_ is empty until something fails; the first text put there
// ends both the launch and the loop.
class MonkeyRun {
public:
    MonkeyRun(const Flags& flags, std::string saveDir)
        : flags_(flags), saveDir_(std::move(saveDir)), player_(flags.seed) {}

    // True when every action was played with nothing broken.
    bool run() {
        for (int launch = 0; player_.actions() < flags_.actions && broken_.empty(); ++launch) {
            const long before = player_.actions();
            launch_ = launch;
            App::resetStatics();  // a launch is a fresh process
            tally_.relaunch();
            app::AppOptions options;
            options.saveDir = saveDir_;
            // Each launch gets its own seed, still derived from the flag: with --seed 5 the
            // launches use 5, 6, 7 and so on.
            options.seed = flags_.seed + static_cast<uint32_t>(launch);
            options.headless = true;
            options.debug = flags_.debug;
            scene::GameScene::Content content;
            content.debug = flags_.debug;
            const int code = app::runGame(
                options, [&content](engine::Scene& scene) { scene::GameScene::build(scene, content); },
                [this](engine::Scene& scene) { return frame(scene); });
            // What frame() found comes first; without this the exit code or the store check could
            // overwrite the cause.
            if (!broken_.empty()) break;
            if (code != 0)
                broken_ = "the game ended with exit code " + std::to_string(code);
            else if (player_.actions() == before)
                broken_ = "the game quit before the monkey could act";
            else
                checkStore();
        }
        return broken_.empty();
    }

    void report() const {
        std::fprintf(stderr, "monkey: seed %u, action %ld, launch %d: %s\nlast actions:\n", flags_.seed,
                     player_.actions(), launch_ + 1, broken_.c_str());
        for (const std::string& action : player_.lastActions())
            std::fprintf(stderr, "  %s\n", action.c_str());
        std::fprintf(stderr, "save folder: %s\n", saveDir_.c_str());
    }

    int launches() const { return launch_ + 1; }
    const ScreenTally& tally() const { return tally_; }

private:
    // Returns false to end the launch, either with broken_ set or because all actions are played.
    // The invariants are checked before the next input goes in, so a break is found while the
    // action that led to it is still the last one listed.
    bool frame(engine::Scene& scene) {
        tally_.count();
        if (std::string broken = GameInvariants::check(scene); !broken.empty()) {
            broken_ = std::move(broken);
            return false;
        }
        const long actions = player_.actions();
        // The count stands still while an action runs over several frames. Remembering the last
        // checked count makes action 250 cause one check, not one in each frame of its wait.
        if (actions > 0 && actions % flags_.storeEvery == 0 && actions != lastStoreCheck_) {
            lastStoreCheck_ = actions;
            if (!checkStore()) return false;
        }
        if (actions >= flags_.actions) return false;
        if (!player_.play(scene)) {
            broken_ = player_.error();
            return false;
        }
        return true;
    }

    bool checkStore() {
        // Overwrites broken_, so it is called only while that is empty.
        broken_ = StoreCheck::check(saveDir_ + "/prefs.sqlite3");
        return broken_.empty();
    }

    Flags flags_;
    std::string saveDir_;
    MonkeyPlayer player_;
    ScreenTally tally_;
    std::string broken_;
    // Counts from 0, hence the plus one wherever it is shown.
    int launch_ = 0;
    long lastStoreCheck_ = 0;
};

}  // namespace

// Exits with 0 when nothing broke, 1 when something did, and 2 when the flags are wrong or no save
// folder could be made.
int main(int argc, char** argv) {
    Flags flags;
    if (!parse(argc, argv, flags)) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    const std::string saveDir = freshSaveDir();
    if (saveDir.empty()) {
        std::fprintf(stderr, "wuxia-monkey: cannot make a save folder\n");
        return 2;
    }
    MonkeyRun monkey(flags, saveDir);
    if (!monkey.run()) {
        monkey.report();
        std::fprintf(stderr, "screens:\n%s", monkey.tally().summary().c_str());
        return 1;
    }
    std::printf("monkey: seed %u, %ld actions over %d launches, nothing broken; screens:\n%s", flags.seed,
                flags.actions, monkey.launches(), monkey.tally().summary().c_str());
    // Reached only after a good run: a failed one returns above and leaves its folder for a look
    // at the store.
    if (!flags.keep) std::filesystem::remove_all(saveDir);
    return 0;
}
