#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Input.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace platform {
class FrameClock;
}

namespace app {

// Drives the running game from a text script, one command a line, the way a player would:
//   wait N | click PATH | tap X Y | drag X0 Y0 X1 Y1 N | joystick X Y | release | key NAME |
//   pad-axis X Y (the gamepad's left stick held there, each in -1..1, until the next pad-axis; 0 0 lets
//   go) | pad-button NAME (a gamepad button pressed, let go the next frame: A, B, X, Y, Back, Start) |
//   shot FILE (of this frame; the next command runs in the next) | expect-active PATH |
//   expect-inactive PATH | expect-text PATH TEXT |
//   expect-position PATH X0 Y0 X1 Y1 (the object's world position lies in that box) |
//   wait-active PATH N (at most N frames) |
//   pref KEY N (an int saved in the preference store, as a prepared save would hold it) |
//   learn INDEX LEVEL (the running battle's hero takes that skill at that level, as a level-up
//   choice would give it) | clock +N{d,h,m} (the game's clock, set by --clock, moves on N days, hours
//   or minutes) | crowd N (N ordinary enemies of the battle's stage, 1..kMostInCrowd, appear on rings round
//   the hero, as a late battle's crowd) | mark PATH (keeps the object's world position) | expect-moved PATH X
//   Y (it has moved since its mark, by at least kLeastMove and within 45 degrees of the direction X Y; the
//   mark moves to where it is) | quit
// Blank lines and lines starting with '#' are skipped. PATH is names from the scene root joined by "/",
// or a bare name that matches exactly one active object. X and Y are canvas units (the 1920x1080
// reference canvas, origin at its centre, y up); a drag holds the pointer down at X0 Y0, moves it to
// X1 Y1 over N frames and lets go the frame after.
class ScriptRunner {
public:
    static constexpr int kMostClockUnits = 9999;
    static constexpr int kMostInCrowd = 1000;
    static constexpr float kLeastMove = 0.1f;    // world units
    static constexpr float kMoveCone = 0.7071f;  // the cosine of 45 degrees

    // One line of the script with its values parsed at load.
    struct Command {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;  // as written; for expect-text, args[1] is the rest of the line
        // tap X Y, drag X0 Y0 X1 Y1 (canvas units); joystick X Y, pad-axis X Y (axes);
        // expect-position X0 Y0 X1 Y1 (world units); expect-moved X Y (a direction)
        std::array<float, 4> point{};
        int number = 0;       // the frames of wait, drag and wait-active; the value of pref; learn's skill
        int level = 0;        // learn's level
        int64_t seconds = 0;  // clock's move
        engine::Key key = engine::Key::Unknown;
        engine::PadButton padButton = engine::PadButton::Unknown;
    };

    // Parses the whole script, a UTF-8 byte-order mark at its start skipped; false with error() set,
    // naming the line, on an unknown command, a wrong argument count or a value that does not parse:
    // a frame count below 0 (wait) or below 1 (drag, wait-active), a point or axis that is not a finite
    // number, a pad axis outside -1..1, an unknown key or pad button, a pref value that is not an integer, a
    // clock move that is not +N (1..kMostClockUnits) and d, h or m; a NUL byte anywhere.
    bool load(const std::string& text);
    // load() of a file's text; false for a file that cannot be read or a folder.
    bool loadFile(const std::string& path);
    // Whether the script takes any screenshot (so the game must render even when headless).
    bool takesShots() const;
    // Whether the script moves the clock (so the game must run on a clock it may move).
    bool movesClock() const;
    // The clock that `clock` moves; none: a script that moves it fails there.
    void setClock(platform::FrameClock* clock) { clock_ = clock; }
    // Told of every learn, pref and clock command that acted on the game, as it acts (a recording
    // keeps them: they reach the game past its input).
    void setActionListener(std::function<void(const Command&)> listener) { actions_ = std::move(listener); }
    // The running battle's hero takes attack skill `index` at `level`, as a level-up choice would give
    // it; false when no battle is open.
    static bool giveSkill(int index, int level);

    // Called once a frame before the scene's frame: feeds input and checks expectations.
    void beforeFrame(engine::Scene& scene);
    // Whether this frame asked for a screenshot (so it must be drawn).
    bool shotPending() const { return !shots_.empty(); }
    // Called once a frame after rendering: takes the screenshots the frame asked for.
    void afterRender(const std::function<bool(const std::string&)>& screenshot);

    bool isFinished() const {
        return next_ >= commands_.size() && waitFrames_ == 0 && !releasePending_ && dragLeft_ == 0;
    }
    // The run ends before the script does (the frame limit ran out): that fails the script, at the
    // command it had reached, so that expectations never reached cannot pass unseen.
    void endedEarly(const std::string& why);
    bool hasFailed() const { return failed_; }
    bool wantsQuit() const { return quit_ || failed_; }
    const std::string& error() const { return error_; }

private:
    // True when the command takes up the rest of this frame.
    bool run(const Command& c, engine::Scene& scene);
    bool fail(const Command& c, const std::string& what);
    bool press(engine::Input& input, engine::Vec2 at);
    bool learn(const Command& c);
    bool gatherCrowd(const Command& c);
    bool expectPosition(const Command& c, engine::Scene& scene);
    // The key or pad button pressed by the last command goes up.
    void releaseHeld(engine::Input& input);
    bool moveClock(const Command& c);
    bool checkMove(const Command& c, engine::Scene& scene);
    bool has(const std::string& verb) const;
    // True while a drag still moves the pointer this frame.
    bool continueDrag(engine::Input& input);
    engine::GameObject* resolve(const Command& c, engine::Scene& scene, const std::string& path);

    std::vector<Command> commands_;
    size_t next_ = 0;
    int waitFrames_ = 0;
    bool releasePending_ = false;  // a click or key press is let go the next frame
    engine::Vec2 releaseAt_;
    engine::Vec2 dragFrom_;  // drag: the frames still to move, of dragFrames_ in all
    int dragFrames_ = 0;
    int dragLeft_ = 0;
    engine::Key keyToRelease_ = engine::Key::Unknown;
    engine::PadButton padToRelease_ = engine::PadButton::Unknown;
    std::vector<std::string> shots_;
    std::string untilPath_;  // wait-active: the object waited for, and the frames left
    int untilFrames_ = 0;
    const Command* untilCommand_ = nullptr;
    platform::FrameClock* clock_ = nullptr;
    std::function<void(const Command&)> actions_;
    std::map<std::string, engine::Vec3> marks_;
    bool quit_ = false;
    bool failed_ = false;
    std::string error_;
};

}  // namespace app
