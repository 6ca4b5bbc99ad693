/*
 * Writes a run to a text file while it is played. settle comes before the constructor, which
 * copies the options into the header; then follow open, beforeScene for the header, afterBuild for
 * the input listener, a beforeFrame and afterFrame pair for each frame, and finish. Input and
 * script moves arrive between frames without a frame number, so they wait in pending_ until
 * beforeFrame stamps them with the frame about to run.
 */
#include "app/BattleRecorder.h"

#include <random>

#include "app/BuildId.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "platform/SystemClock.h"

namespace app {

// Writes the drawn values back into the options, so that the header and whoever reads the options
// later have the same ones. Without it the constructor would fall back to seed 0 and a default
// clock.
void BattleRecorder::settle(AppOptions& options) {
    if (!options.seed) options.seed = std::random_device{}();
    if (!options.clock) options.clock = platform::SystemClock().now();
}

BattleRecorder::BattleRecorder(std::string path, std::string dataDir, const AppOptions& options)
    : path_(std::move(path)), dataDir_(std::move(dataDir)) {
    header_.build = std::string(BuildId::code());
    header_.seed = options.seed.value_or(0);
    header_.clock = options.clock.value_or(engine::LocalDateTime{});
    header_.debug = options.debug;
    header_.videos = !options.noVideos;
    if (options.screen) header_.screen = options.screen->name();
}

bool BattleRecorder::open(std::string& error) {
    out_.open(path_, std::ios::binary | std::ios::trunc);
    if (out_) return true;
    error = "wuxia: cannot write the recording " + path_;
    return false;
}

// The saved values are copied here because the scene may change them once it runs. The flush
// leaves a whole header even if the run dies before its first check.
void BattleRecorder::beforeScene(engine::Services& services) {
    header_.tables = BuildId::tablesOf(services.files, dataDir_);
    if (engine::PreferenceStore* prefs = services.prefs) {
        header_.store = prefs->state();
        for (const std::string& key : prefs->keys()) {
            const engine::PreferenceStore::ValueKind kind = prefs->kindOf(key);
            header_.prefs.push_back({key, kind, prefs->textOf(key)});
        }
    }
    out_ << Recording::headerText(header_) << std::flush;
}

void BattleRecorder::afterBuild(engine::Scene& scene) {
    // The listener holds this recorder by pointer, so the recorder must live as long as the scene
    // can still send input.
    scene.input().setListener([this](const engine::InputEvent& e) {
        Recording::Event event;
        event.input = e;
        pending_.push_back(event);
    });
}

// Of a script's commands only these three are written here; the others return without a line. A
// pref command must carry its key as the first argument.
void BattleRecorder::scriptActed(const ScriptRunner::Command& c) {
    Recording::Event e;
    if (c.verb == "learn") {
        e.kind = Recording::Event::Kind::Learn;
        e.index = c.number;
        e.level = c.level;
    } else if (c.verb == "pref") {
        e.kind = Recording::Event::Kind::SetPref;
        e.key = c.args[0];
        e.index = c.number;
    } else if (c.verb == "clock") {
        e.kind = Recording::Event::Kind::Clock;
        e.seconds = c.seconds;
    } else {
        return;
    }
    pending_.push_back(e);
}

void BattleRecorder::beforeFrame(engine::Scene& scene, long frame) {
    for (Recording::Event& e : pending_) {
        e.frame = frame;
        write(Recording::lineOf(e));
    }
    pending_.clear();
    Recording::Event e;
    e.frame = frame;
    e.kind = Recording::Event::Kind::Life;
    // Life events and host messages are read while still pending, so this must run before the
    // frame takes them.
    for (engine::Application::LifeEvent life : scene.services().app->pendingLifeEvents()) {
        e.life = life;
        write(Recording::lineOf(e));
    }
    e.kind = Recording::Event::Kind::Host;
    for (const engine::HostMessageQueue::Message& message : scene.hostMessages().pending()) {
        e.host = message;
        write(Recording::lineOf(e));
    }
    writeCanvas(scene, frame);
}

// The canvas decides how much ground the battle camera shows, and so where its walls stand.
void BattleRecorder::writeCanvas(const engine::Scene& scene, long frame) {
    if (scene.canvas() == canvas_) return;
    canvas_ = scene.canvas();
    Recording::Event e;
    e.frame = frame;
    e.kind = Recording::Event::Kind::Canvas;
    e.canvas = canvas_;
    write(Recording::lineOf(e));
}

bool BattleRecorder::afterFrame(engine::Scene& scene, long frame) {
    const BattleProbe::Seen seen = probe_.observe(scene, frame);
    for (const Recording::Skill& skill : seen.skills)
        write(Recording::lineOf(skill));
    if (seen.battle) write(Recording::lineOf(*seen.battle));
    last_ = seen.check;
    frames_ = frame + 1;
    if (BattleProbe::isCheckFrame(frame)) {
        write(Recording::lineOf(seen.check));
        out_.flush();
    }
    return true;
}

int BattleRecorder::finish(int code) {
    // Closes the recording with a check of the last frame unless it already has one. After 45
    // frames the last is 44, and 44 % 30 is 14, so its check is added; after 60 it is 59, which
    // was written as a regular check.
    if (frames_ > 0 && !BattleProbe::isCheckFrame(frames_ - 1)) write(Recording::lineOf(last_));
    write(Recording::endLine(frames_));
    out_.flush();
    // A stream that has failed stays failed, so this one test covers each write since open. An
    // exit code that already tells of an error is kept.
    if (out_) return code;
    std::fprintf(stderr, "wuxia: the recording %s could not be written whole\n", path_.c_str());
    return code == 0 ? 1 : code;
}

}  // namespace app
