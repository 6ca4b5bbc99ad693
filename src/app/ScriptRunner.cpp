/*
 * Plays a text script against the running game. load turns each line into a Command whose values
 * are parsed and checked up front, so run can use its fields without testing them again.
 * beforeFrame then feeds the input and the game: it first finishes what earlier commands left over
 * (a drag, a release, a wait), then runs commands until one takes the frame, one fails or the
 * script quits. Pictures asked for by a frame are written by afterRender once that frame is drawn.
 * The first failed command stops the script, with its line number in error_.
 */
#include "app/ScriptRunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "battle/UI_Game.h"
#include "combat/ArenaEdge.h"
#include "combat/SpRole.h"
#include "core/AttackTable.h"
#include "core/SkillIndex.h"
#include "core/StageTable.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "platform/FrameClock.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"

namespace app {

namespace {

// Some editors put these bytes before UTF-8 text; left in, they would become part of the first
// verb or hide a leading '#'.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Carriage returns count as blanks, so files with Windows line ends read the same. A line of
// blanks alone gives an empty string.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The whole text must be the number: "12x", an empty string, a leading '+' and a value too large
// for int are all refused.
bool parseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", hence the finite test: such a coordinate would spoil
// the later arithmetic and comparisons.
bool parseFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

bool isAxis(float v) {
    return v >= -1.0f && v <= 1.0f;
}

// Parses the finite numbers args[first .. first + count - 1] into point[0 ..].
bool parsePoint(ScriptRunner::Command& c, size_t first, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!parseFloat(c.args[first + i], c.point[i])) return false;
    return true;
}

bool parseFrames(ScriptRunner::Command& c, size_t arg, int least) {
    return parseInt(c.args[arg], c.number) && c.number >= least;
}

std::string quotedArgs(const ScriptRunner::Command& c, size_t first, size_t count) {
    std::string text;
    for (size_t i = first; i < first + count; ++i)
        text += (i == first ? "" : " ") + c.args[i];
    return "'" + text + "'";
}

// "+N" and a unit: d, h or m.
bool parseClockMove(ScriptRunner::Command& c) {
    // For "+12h" the middle part is "12" and the unit 'h', giving 43200 seconds. Three characters
    // are the least that hold a sign, a digit and a unit. "+-3d" parses as -3 and is refused by
    // the lower bound, so a script moves the clock only forward.
    const std::string& move = c.args[0];
    if (move.size() < 3 || move.front() != '+') return false;
    int units = 0;
    if (!parseInt(move.substr(1, move.size() - 2), units) || units < 1 ||
        units > ScriptRunner::kMostClockUnits)
        return false;
    const char unit = move.back();
    const int64_t unitSeconds = unit == 'd'   ? engine::kSecondsPerDay
                                : unit == 'h' ? 3600
                                : unit == 'm' ? 60
                                              : 0;
    // unitSeconds is 64-bit, so the product is too. An unknown unit gives 0 seconds here and is
    // refused by the return.
    c.seconds = units * unitSeconds;
    return unitSeconds > 0;
}

// The values of `c` parsed into its fields, or what is wrong with them.
std::optional<std::string> parseValues(ScriptRunner::Command& c) {
    // Runs after load has checked the number of arguments, which is what makes the fixed indexes
    // into c.args valid. c.number serves several verbs: a frame count, a preference's value, a
    // skill's index or the size of a crowd.
    const std::string& verb = c.verb;
    if (verb == "wait" && !parseFrames(c, 0, 0)) return "bad frame count " + quotedArgs(c, 0, 1);
    if (verb == "tap" && !parsePoint(c, 0, 2)) return "bad point " + quotedArgs(c, 0, 2);
    if (verb == "joystick" && !parsePoint(c, 0, 2)) return "bad axes " + quotedArgs(c, 0, 2);
    if (verb == "pad-axis" && !(parsePoint(c, 0, 2) && isAxis(c.point[0]) && isAxis(c.point[1])))
        return "bad axes " + quotedArgs(c, 0, 2) + ", wants two numbers in -1..1";
    if (verb == "expect-position" && !parsePoint(c, 1, 4)) return "bad box " + quotedArgs(c, 1, 4);
    // A zero direction is refused because checkMove normalizes it and measures the movement along
    // it.
    if (verb == "expect-moved" &&
        (!parsePoint(c, 1, 2) || engine::Vec2{c.point[0], c.point[1]} == engine::Vec2{}))
        return "bad direction " + quotedArgs(c, 1, 2);
    if (verb == "drag") {
        if (!parsePoint(c, 0, 4)) return "bad points " + quotedArgs(c, 0, 4);
        if (!parseFrames(c, 4, 1)) return "bad frame count " + quotedArgs(c, 4, 1);
    }
    if (verb == "wait-active" && !parseFrames(c, 1, 1)) return "bad frame count " + quotedArgs(c, 1, 1);
    if (verb == "pref" && !parseInt(c.args[1], c.number)) return "bad value " + quotedArgs(c, 1, 1);
    if (verb == "learn") {
        // Both numbers index the skill tables, so they are bounded here; giveSkill passes them on
        // without a range check of its own.
        const bool known = parseInt(c.args[0], c.number) && parseInt(c.args[1], c.level) && c.number >= 0 &&
                           c.number < SkillIndex::kAttackSkills && c.level >= 0 &&
                           c.level < AttackTable::kRowsPerSkill;
        if (!known) return "no such attack skill and level " + quotedArgs(c, 0, 2);
    }
    if (verb == "crowd" &&
        !(parseInt(c.args[0], c.number) && c.number >= 1 && c.number <= ScriptRunner::kMostInCrowd))
        return "bad crowd " + quotedArgs(c, 0, 1) + ", wants 1.." +
               std::to_string(ScriptRunner::kMostInCrowd);
    if (verb == "clock" && !parseClockMove(c))
        return "bad move " + quotedArgs(c, 0, 1) + ", wants +N and d, h or m";
    if (verb == "key") {
        c.key = engine::keyFromName(c.args[0]);
        if (c.key == engine::Key::Unknown) return "unknown key " + quotedArgs(c, 0, 1);
    }
    if (verb == "pad-button") {
        c.padButton = engine::padButtonFromName(c.args[0]);
        if (c.padButton == engine::PadButton::Unknown) return "unknown pad button " + quotedArgs(c, 0, 1);
    }
    return std::nullopt;
}

struct Shape {
    const char* verb;
    size_t args;
};
// A verb has to be listed here to load at all, and needs a branch in run to have an effect: run
// lets a verb it does not know pass without an error. The order does not matter.
constexpr Shape kShapes[] = {{"wait", 1},
                             {"click", 1},
                             {"tap", 2},
                             {"drag", 5},
                             {"joystick", 2},
                             {"release", 0},
                             {"key", 1},
                             {"shot", 1},
                             {"expect-active", 1},
                             {"expect-inactive", 1},
                             {"expect-text", 2},
                             {"quit", 0},
                             {"wait-active", 2},
                             {"pref", 2},
                             {"learn", 2},
                             {"clock", 1},
                             {"pad-axis", 2},
                             {"pad-button", 1},
                             {"mark", 1},
                             {"expect-moved", 3},
                             {"expect-position", 5},
                             {"crowd", 1}};

// A path that finds nothing counts as inactive, so wait-active can wait for an object that has not
// been created yet.
bool isActive(const engine::Scene& scene, const std::string& path) {
    const engine::GameObject* o = scene.find(path);
    return o && o->activeInHierarchy();
}

const engine::Text* findText(const engine::GameObject& o) {
    return o.getComponentInChildren<engine::Text>();
}

}  // namespace

// Stops at the first bad line with false and error_ set. Commands are appended to commands_, and
// blank lines still count in lineNo, so messages match what an editor shows.
bool ScriptRunner::load(const std::string& text) {
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Every message quotes what it read, and a C string stops at a NUL: one would cut it short.
        if (const size_t nul = raw.find('\0'); nul != std::string::npos) {
            error_ = "script line " + std::to_string(lineNo) + ": a NUL byte at column " +
                     std::to_string(nul + 1) + "; a script is text";
            return false;
        }
        std::string line = trim(raw);
        // A comment must have its own line: in "wait 3 # pause" the extra words count as arguments
        // and the line is refused.
        if (line.empty() || line[0] == '#') continue;
        Command c;
        c.line = lineNo;
        std::istringstream words(line);
        words >> c.verb;
        const Shape* shape = nullptr;
        for (const Shape& s : kShapes)
            if (c.verb == s.verb) shape = &s;
        if (!shape) {
            error_ = "script line " + std::to_string(lineNo) + ": unknown command '" + c.verb + "'";
            return false;
        }
        // The expected text is the rest of the line with its inner spaces kept, so it cannot be
        // split into words. It may be empty, to expect an empty label.
        if (c.verb == "expect-text") {
            std::string path;
            words >> path;
            std::string rest;
            std::getline(words, rest);
            c.args = {path, trim(rest)};
        } else {
            std::string w;
            while (words >> w)
                c.args.push_back(w);
        }
        // expect-text always ends up with two arguments, even when nothing follows the verb, so
        // its missing path needs a test of its own.
        if (c.args.size() != shape->args || (c.verb == "expect-text" && c.args[0].empty())) {
            error_ = "script line " + std::to_string(lineNo) + ": '" + c.verb + "' takes " +
                     std::to_string(shape->args) + " argument(s)";
            return false;
        }
        if (auto wrong = parseValues(c)) {
            error_ = "script line " + std::to_string(lineNo) + ": " + c.verb + ": " + *wrong;
            return false;
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

bool ScriptRunner::loadFile(const std::string& path) {
    std::error_code ignored;
    // On some platforms a folder opens like a file and then yields no data, which would pass as an
    // empty script that succeeds.
    if (std::filesystem::is_directory(path, ignored)) {
        error_ = "script: " + path + " is a folder, not a script";
        return false;
    }
    // Binary mode hands load the bytes as they are in the file; trim deals with the carriage
    // returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error_ = "script: cannot read " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return load(text.str());
}

bool ScriptRunner::takesShots() const {
    return has("shot");
}

bool ScriptRunner::movesClock() const {
    return has("clock");
}

// Looks through the loaded commands whether or not they have run, so the answer holds before the
// first frame.
bool ScriptRunner::has(const std::string& verb) const {
    for (const Command& c : commands_)
        if (c.verb == verb) return true;
    return false;
}

// Returns true so that run's branches can fail and take the frame in one statement. failed_ is
// what stops the script, which is why a branch may also return false after a failure.
bool ScriptRunner::fail(const Command& c, const std::string& what) {
    failed_ = true;
    error_ = "script line " + std::to_string(c.line) + ": " + what;
    return true;
}

// For a run that stops while commands are left. next_ is advanced before a command runs, so next_
// - 1 is the last one started; if none was, the first is blamed. An earlier failure keeps its own
// message, and a script that quit is not at fault.
void ScriptRunner::endedEarly(const std::string& why) {
    if (failed_ || quit_ || isFinished() || commands_.empty()) return;
    fail(commands_[next_ > 0 ? next_ - 1 : 0], why + " before the script ended");
}

engine::GameObject* ScriptRunner::resolve(const Command& c, engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = scene.find(path);
    if (!o || !o->activeInHierarchy()) {
        fail(c, c.verb + ": no active object at '" + path + "'");
        return nullptr;
    }
    return o;
}

// Only presses. The release comes from the next beforeFrame, so the game sees the pointer held for
// a frame; the command after a click therefore runs two frames later.
bool ScriptRunner::press(engine::Input& input, engine::Vec2 at) {
    input.pointerDown(at);
    releaseAt_ = at;
    releasePending_ = true;
    return true;
}

bool ScriptRunner::continueDrag(engine::Input& input) {
    if (dragLeft_ == 0) return false;
    --dragLeft_;
    // With a count of 4 the moves land at 0.25, 0.5, 0.75 and 1 of the way, one a frame. The last
    // is on the end point, and the release follows in the next frame, so the whole drag takes six
    // frames with the press.
    const float done = 1.0f - static_cast<float>(dragLeft_) / static_cast<float>(dragFrames_);
    const engine::Vec2 at = dragFrom_ + (releaseAt_ - dragFrom_) * done;
    input.pointerMove(at);
    if (dragLeft_ == 0) releasePending_ = true;
    return true;
}

// Call once before each frame. The order matters: a drag ends by asking for a release, and no new
// command may start while something is still held, since there is one releaseAt_ and one pending
// flag for all of them.
void ScriptRunner::beforeFrame(engine::Scene& scene) {
    engine::Input& input = scene.input();
    if (continueDrag(input)) return;
    if (releasePending_) {
        releasePending_ = false;
        releaseHeld(input);
        return;  // the release gets a frame of its own
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (untilFrames_ > 0) {
        // The object gets exactly the given number of checks, starting the frame after the
        // command. The one that brings the count to 0 fails the script.
        if (!isActive(scene, untilPath_)) {
            if (--untilFrames_ == 0)
                fail(*untilCommand_, "'" + untilPath_ + "' did not become active in time");
            return;
        }
        // Ends the wait early, and the commands after it run in this same frame.
        untilFrames_ = 0;
    }
    bool frameTaken = false;
    // Commands that return false share a frame: "joystick 1 0" followed by "wait 10" sets the
    // stick and starts the wait at once.
    while (next_ < commands_.size() && !failed_ && !quit_ && !frameTaken)
        frameTaken = run(commands_[next_++], scene);
}

// Lets go of one thing per call. A key or pad button is cleared once released, so when neither is
// set the pending release belongs to the pointer.
void ScriptRunner::releaseHeld(engine::Input& input) {
    if (keyToRelease_ != engine::Key::Unknown) {
        input.keyUp(keyToRelease_);
        keyToRelease_ = engine::Key::Unknown;
        return;
    }
    if (padToRelease_ != engine::PadButton::Unknown) {
        input.padButtonUp(padToRelease_);
        padToRelease_ = engine::PadButton::Unknown;
        return;
    }
    input.pointerUp(releaseAt_);
}

bool ScriptRunner::run(const Command& c, engine::Scene& scene) {
    engine::Input& input = scene.input();
    const std::string& verb = c.verb;
    if (verb == "wait") {
        if (c.number == 0) return false;
        // "wait 3" leaves 2 here: this frame and the next two pass, and the following command runs
        // in the fourth. "wait 0" takes no frame.
        waitFrames_ = c.number - 1;  // this frame is the first of them
        return true;
    }
    if (verb == "click") {
        engine::GameObject* o = resolve(c, scene, c.args[0]);
        if (!o) return false;
        return press(input, engine::UiEventSystem::canvasCenterOf(*o));
    }
    if (verb == "tap") return press(input, {c.point[0], c.point[1]});
    if (verb == "drag") {
        dragFrom_ = {c.point[0], c.point[1]};
        input.pointerDown(dragFrom_);
        releaseAt_ = {c.point[2], c.point[3]};
        dragFrames_ = c.number;
        dragLeft_ = c.number;
        return true;
    }
    if (verb == "joystick") {
        // Stays in force over the coming frames until "release" clears it, so no release is
        // scheduled.
        input.setJoystickOverride(engine::Vec2{c.point[0], c.point[1]});
        return false;
    }
    if (verb == "release") {
        input.setJoystickOverride(std::nullopt);
        return false;
    }
    if (verb == "key") {
        input.keyDown(c.key);
        keyToRelease_ = c.key;
        releasePending_ = true;
        return true;
    }
    if (verb == "pad-axis") {
        input.setGamepadStick({c.point[0], c.point[1]});
        return false;
    }
    if (verb == "pad-button") {
        input.padButtonDown(c.padButton);
        padToRelease_ = c.padButton;
        releasePending_ = true;
        return true;
    }
    if (verb == "expect-position") return expectPosition(c, scene);
    if (verb == "shot") {
        // The picture is of this frame: what follows waits for the next, or it would be in the shot.
        shots_.push_back(c.args[0]);
        return true;
    }
    if (verb == "expect-active") {
        engine::GameObject* o = scene.find(c.args[0]);
        if (!o || !o->activeInHierarchy()) return fail(c, "expected '" + c.args[0] + "' to be active");
        return false;
    }
    if (verb == "expect-inactive") {
        // An object that does not exist passes as inactive.
        engine::GameObject* o = scene.find(c.args[0]);
        if (o && o->activeInHierarchy()) return fail(c, "expected '" + c.args[0] + "' to be inactive");
        return false;
    }
    if (verb == "expect-text") {
        engine::GameObject* o = resolve(c, scene, c.args[0]);
        if (!o) return false;
        const engine::Text* t = findText(*o);
        if (!t) return fail(c, "expect-text: '" + c.args[0] + "' has no text label");
        if (t->text != c.args[1])
            return fail(c, "expected text of '" + c.args[0] + "' to be \"" + c.args[1] + "\", it is \"" +
                               t->text + "\"");
        return false;
    }
    if (verb == "wait-active") {
        if (isActive(scene, c.args[0])) return false;
        untilPath_ = c.args[0];
        untilFrames_ = c.number;
        // Points into commands_, so nothing may be added to that list while the script is waiting.
        untilCommand_ = &c;
        return true;
    }
    if (verb == "pref") {
        engine::PreferenceStore* prefs = scene.services().prefs;
        if (!prefs) return fail(c, "pref: the game has no preference store");
        prefs->setInt(c.args[0], c.number);
        // The listener hears of the value once it is set, before the save, whose failure ends the
        // script.
        if (actions_) actions_(c);
        if (!prefs->save()) return fail(c, "pref: not saved: " + prefs->lastError());
        return false;
    }
    if (verb == "learn") return learn(c);
    if (verb == "crowd") return gatherCrowd(c);
    if (verb == "clock") return moveClock(c);
    if (verb == "mark" || verb == "expect-moved") return checkMove(c, scene);
    if (verb == "quit") quit_ = true;
    return false;
}

// Needs an open battle and returns false without one, changing nothing. The skill goes into the
// list first; the hero and the battle's skill display are refreshed after it.
bool ScriptRunner::giveSkill(int index, int level) {
    UI_Game* game = UI_Game::Instance();
    SkillManager* skills = SkillManager::Instance();
    if (!game || !skills || !game->gameObject().activeInHierarchy()) return false;
    skills->addGameSkillList(skills->getSkillAtkData(index, level));
    if (game->sp_role) game->sp_role->initGameSkill();
    game->dealGameSkUI();
    return true;
}

bool ScriptRunner::learn(const Command& c) {
    if (!giveSkill(c.number, c.level)) return fail(c, "learn: no battle is open");
    // Reported only after the skill was given, so a failed learn is not passed on.
    if (actions_) actions_(c);
    return false;
}

bool ScriptRunner::gatherCrowd(const Command& c) {
    UI_Game* game = UI_Game::Instance();
    if (!game || !game->gameObject().activeInHierarchy() || !game->sp_role)
        return fail(c, "crowd: no battle is open");
    const engine::Vec2 hero = game->sp_role->gameObject().position().xy();
    // Rings a little more than a body apart, from just clear of the hero outwards.
    constexpr float kFirstRing = 1.2f, kRingStep = 0.55f, kSpacing = 0.6f;
    int placed = 0;
    for (float radius = kFirstRing; placed < c.number; radius += kRingStep) {
        // As many bodies as fit around the circle at kSpacing: 12 at radius 1.2, then 18 at 1.75.
        // A crowd of 20 fills the first ring and puts 8 on the second, 20 degrees apart, so the
        // outermost ring may be only partly filled.
        const int onRing = std::max(6, static_cast<int>(2.0f * engine::kPi * radius / kSpacing));
        for (int i = 0; i < onRing && placed < c.number; ++i, ++placed) {
            const float turn = 360.0f * static_cast<float>(i) / static_cast<float>(onRing);
            const engine::Vec2 at = ArenaEdge::clamp(hero + engine::Vec2{radius, 0.0f}.rotated(turn));
            // The remainder goes through the stage's enemy kinds in turn, which mixes them evenly.
            game->addGameEnemy(placed % StageTable::kKindsPerStage, {at.x, at.y, 0.0f});
        }
    }
    return false;
}

bool ScriptRunner::expectPosition(const Command& c, engine::Scene& scene) {
    engine::GameObject* o = resolve(c, scene, c.args[0]);
    if (!o) return false;
    const engine::Vec2 at = o->position().xy();
    // The box may be given by any two opposite corners: "5 1 2 4" means x from 2 to 5 and y from 1
    // to 4. The edges count as inside.
    const float x0 = std::min(c.point[0], c.point[2]);
    const float x1 = std::max(c.point[0], c.point[2]);
    const float y0 = std::min(c.point[1], c.point[3]);
    const float y1 = std::max(c.point[1], c.point[3]);
    if (at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1) return false;
    std::ostringstream where;
    where << "expected '" << c.args[0] << "' inside " << quotedArgs(c, 1, 4) << ", it is at " << at.x << " "
          << at.y;
    return fail(c, where.str());
}

bool ScriptRunner::checkMove(const Command& c, engine::Scene& scene) {
    engine::GameObject* o = resolve(c, scene, c.args[0]);
    if (!o) return false;
    const engine::Vec3 at = o->position();
    if (c.verb == "mark") {
        marks_[c.args[0]] = at;
        return false;
    }
    auto mark = marks_.find(c.args[0]);
    if (mark == marks_.end()) return fail(c, "expect-moved: '" + c.args[0] + "' was never marked");
    const engine::Vec2 moved = at.xy() - mark->second.xy();
    // The mark moves up on every check, so a second expect-moved measures from the first one and
    // not from the original mark.
    mark->second = at;
    const engine::Vec2 toward = engine::Vec2{c.point[0], c.point[1]}.normalized();
    // The part of the movement that lies in the wanted direction. Divided by the length it is the
    // cosine of the angle between them: a move of (3, 4) toward (1, 0) gives 3 of 5, or 0.6, and
    // passes only if kMoveCone is no more than that. Moves shorter than kLeastMove fail whatever
    // their direction.
    const float along = moved.x * toward.x + moved.y * toward.y;
    if (moved.length() < kLeastMove || along < moved.length() * kMoveCone)
        return fail(c, "expected '" + c.args[0] + "' to have moved toward " + quotedArgs(c, 1, 2) +
                           ", it moved (" + std::to_string(moved.x) + ", " + std::to_string(moved.y) + ")");
    return false;
}

// Works only when the runner was given a clock it can move. A move that the clock refuses fails
// the script and is not reported to actions_.
bool ScriptRunner::moveClock(const Command& c) {
    if (!clock_) return fail(c, "clock: the game's clock is the device's; set one with --clock");
    if (!clock_->moveOn(c.seconds))
        return fail(c, "clock: " + c.args[0] + " would pass the end of year " +
                           std::to_string(platform::FrameClock::kLastYear) + ", where the clock stops");
    if (actions_) actions_(c);
    return false;
}

// Call after the frame is drawn. A picture that cannot be written fails the script, but the others
// are still tried; error_ then names the last one that failed.
void ScriptRunner::afterRender(const std::function<bool(const std::string&)>& screenshot) {
    for (const std::string& file : shots_)
        if (!screenshot(file)) {
            failed_ = true;
            error_ = "script: could not write screenshot " + file;
        }
    // Emptied so that the next frame does not write the same files again.
    shots_.clear();
}

}  // namespace app
