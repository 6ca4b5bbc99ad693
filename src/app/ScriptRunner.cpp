#include "app/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace app {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

bool parseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseFloat(const std::string& s, float& out) {
    std::istringstream in(s);
    in >> out;
    return !in.fail() && in.eof();
}

struct Shape {
    const char* verb;
    size_t args;
};
constexpr Shape kShapes[] = {
    {"wait", 1},        {"click", 1}, {"tap", 2},         {"drag", 5},          {"joystick", 2},
    {"release", 0},     {"key", 1},   {"shot", 1},        {"expect-active", 1}, {"expect-inactive", 1},
    {"expect-text", 2}, {"quit", 0},  {"wait-active", 2}, {"pref", 2}};

bool isActive(const engine::Scene& scene, const std::string& path) {
    const engine::GameObject* o = scene.find(path);
    return o && o->activeInHierarchy();
}

const engine::Text* findText(const engine::GameObject& o) {
    return o.getComponentInChildren<engine::Text>();
}

}  // namespace

bool ScriptRunner::load(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = trim(raw);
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
        if (c.args.size() != shape->args || (c.verb == "expect-text" && c.args[0].empty())) {
            error_ = "script line " + std::to_string(lineNo) + ": '" + c.verb + "' takes " +
                     std::to_string(shape->args) + " argument(s)";
            return false;
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

bool ScriptRunner::loadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        error_ = "script: cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return load(ss.str());
}

bool ScriptRunner::fail(const Command& c, const std::string& what) {
    failed_ = true;
    error_ = "script line " + std::to_string(c.line) + ": " + what;
    return true;
}

engine::GameObject* ScriptRunner::resolve(const Command& c, engine::Scene& scene, const std::string& path) {
    engine::GameObject* o = scene.find(path);
    if (!o || !o->activeInHierarchy()) {
        fail(c, c.verb + ": no active object at '" + path + "'");
        return nullptr;
    }
    return o;
}

bool ScriptRunner::press(engine::Input& input, engine::Vec2 at) {
    input.pointerDown(at);
    releaseAt_ = at;
    releasePending_ = true;
    return true;
}

bool ScriptRunner::continueDrag(engine::Input& input) {
    if (dragLeft_ == 0) return false;
    --dragLeft_;
    const float done = 1.0f - static_cast<float>(dragLeft_) / static_cast<float>(dragFrames_);
    const engine::Vec2 at = dragFrom_ + (releaseAt_ - dragFrom_) * done;
    input.pointerMove(at);
    if (dragLeft_ == 0) releasePending_ = true;
    return true;
}

void ScriptRunner::beforeFrame(engine::Scene& scene) {
    engine::Input& input = scene.input();
    if (continueDrag(input)) return;
    if (releasePending_) {
        releasePending_ = false;
        if (keyToRelease_ != engine::Key::Unknown) {
            input.keyUp(keyToRelease_);
            keyToRelease_ = engine::Key::Unknown;
        } else {
            input.pointerUp(releaseAt_);
        }
        return;  // the release gets a frame of its own
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    if (untilFrames_ > 0) {
        if (!isActive(scene, untilPath_)) {
            if (--untilFrames_ == 0)
                fail(*untilCommand_, "'" + untilPath_ + "' did not become active in time");
            return;
        }
        untilFrames_ = 0;
    }
    bool frameTaken = false;
    while (next_ < commands_.size() && !failed_ && !quit_ && !frameTaken)
        frameTaken = run(commands_[next_++], scene);
}

bool ScriptRunner::run(const Command& c, engine::Scene& scene) {
    engine::Input& input = scene.input();
    const std::string& verb = c.verb;
    if (verb == "wait") {
        int n = 0;
        if (!parseInt(c.args[0], n) || n < 0) return fail(c, "wait: bad frame count '" + c.args[0] + "'");
        if (n == 0) return false;
        waitFrames_ = n - 1;  // this frame is the first of them
        return true;
    }
    if (verb == "click") {
        engine::GameObject* o = resolve(c, scene, c.args[0]);
        if (!o) return false;
        return press(input, engine::UiEventSystem::canvasCenterOf(*o));
    }
    if (verb == "tap") {
        float x = 0, y = 0;
        if (!parseFloat(c.args[0], x) || !parseFloat(c.args[1], y))
            return fail(c, "tap: bad point '" + c.args[0] + " " + c.args[1] + "'");
        return press(input, {x, y});
    }
    if (verb == "drag") {
        float v[4] = {};
        for (size_t i = 0; i < 4; ++i)
            if (!parseFloat(c.args[i], v[i])) return fail(c, "drag: bad point '" + c.args[i] + "'");
        int frames = 0;
        if (!parseInt(c.args[4], frames) || frames <= 0)
            return fail(c, "drag: bad frame count '" + c.args[4] + "'");
        dragFrom_ = {v[0], v[1]};
        input.pointerDown(dragFrom_);
        releaseAt_ = {v[2], v[3]};
        dragFrames_ = frames;
        dragLeft_ = frames;
        return true;
    }
    if (verb == "joystick") {
        float x = 0, y = 0;
        if (!parseFloat(c.args[0], x) || !parseFloat(c.args[1], y))
            return fail(c, "joystick: bad axes '" + c.args[0] + " " + c.args[1] + "'");
        input.setJoystickOverride(engine::Vec2{x, y});
        return false;
    }
    if (verb == "release") {
        input.setJoystickOverride(std::nullopt);
        return false;
    }
    if (verb == "key") {
        engine::Key k = engine::keyFromName(c.args[0]);
        if (k == engine::Key::Unknown) return fail(c, "key: unknown key '" + c.args[0] + "'");
        input.keyDown(k);
        keyToRelease_ = k;
        releasePending_ = true;
        return true;
    }
    if (verb == "shot") {
        shots_.push_back(c.args[0]);
        return false;
    }
    if (verb == "expect-active") {
        engine::GameObject* o = scene.find(c.args[0]);
        if (!o || !o->activeInHierarchy()) return fail(c, "expected '" + c.args[0] + "' to be active");
        return false;
    }
    if (verb == "expect-inactive") {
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
        int n = 0;
        if (!parseInt(c.args[1], n) || n <= 0)
            return fail(c, "wait-active: bad frame count '" + c.args[1] + "'");
        if (isActive(scene, c.args[0])) return false;
        untilPath_ = c.args[0];
        untilFrames_ = n;
        untilCommand_ = &c;
        return true;
    }
    if (verb == "pref") {
        int value = 0;
        if (!parseInt(c.args[1], value)) return fail(c, "pref: bad value '" + c.args[1] + "'");
        engine::PreferenceStore* prefs = scene.services().prefs;
        if (!prefs) return fail(c, "pref: the game has no preference store");
        prefs->setInt(c.args[0], value);
        if (!prefs->save()) return fail(c, "pref: not saved: " + prefs->lastError());
        return false;
    }
    if (verb == "quit") quit_ = true;
    return false;
}

void ScriptRunner::afterRender(const std::function<bool(const std::string&)>& screenshot) {
    for (const std::string& file : shots_)
        if (!screenshot(file)) {
            failed_ = true;
            error_ = "script: could not write screenshot " + file;
        }
    shots_.clear();
}

}  // namespace app
