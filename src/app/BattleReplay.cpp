/*
 * Plays a recording back and stops at the first difference. load and applyTo come before the game
 * is built, then beforeScene swaps in the recorded saved values. Each frame, beforeFrame hands out
 * the recorded events and afterFrame compares what the probe sees. Events, checks, skills and
 * battles each have a cursor that only moves forward, so these lists must be in frame order and
 * the frames must be run one by one from 0. finish gives the verdict and the exit code.
 */
#include "app/BattleReplay.h"

#include <algorithm>
#include <cstdio>

#include "app/BuildId.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "platform/FrameClock.h"

namespace app {

namespace {

using Kind = Recording::Event::Kind;
using Life = engine::Application::LifeEvent;

std::string pointOf(const Recording::Check& c) {
    char text[160];
    // Places are rounded to three decimals for the message only; the comparing is done on the
    // checks themselves.
    std::snprintf(text, sizeof text, "the hero at (%.3f, %.3f), life %d, %d kills, %d enemies", c.x, c.y,
                  c.life, c.kills, c.enemies);
    return text;
}

std::string skillsOf(const std::vector<Recording::Skill>& skills) {
    if (skills.empty()) return "none";
    std::string text;
    for (const Recording::Skill& s : skills) {
        if (!text.empty()) text += ", ";
        text += "skill " + std::to_string(s.index) + " at level " + std::to_string(s.level);
    }
    return text;
}

// Orders by index, then level, so that skills taken in one frame compare equal whatever order they
// were listed in.
bool bySkill(const Recording::Skill& a, const Recording::Skill& b) {
    return a.index != b.index ? a.index < b.index : a.level < b.level;
}

// The frames a recording covers: to its end line, or (a run that died) to its last line.
long lastFrameOf(const Recording& r) {
    // The end line holds a count, the other lines a frame number from 0, hence the + 1 below: a
    // last check at frame 89 with nothing after it gives 90 frames.
    if (r.end) return *r.end;
    long last = 0;
    if (!r.events.empty()) last = std::max(last, r.events.back().frame + 1);
    if (!r.checks.empty()) last = std::max(last, r.checks.back().frame + 1);
    if (!r.skills.empty()) last = std::max(last, r.skills.back().frame + 1);
    if (!r.battles.empty()) last = std::max(last, r.battles.back().frame + 1);
    return last;
}

}  // namespace

bool BattleReplay::load(const std::string& path, std::string& error) {
    if (!recording_.readFile(path, error)) return false;
    if (lastFrameOf(recording_) > 0) return true;
    error = "recording: " + path + " holds no frame";
    return false;
}

// Must run before the options are used. An empty recorded screen also clears one given on the
// command line.
void BattleReplay::applyTo(AppOptions& options) const {
    const Recording::Header& h = recording_.header;
    options.seed = h.seed;
    options.clock = h.clock;
    options.debug = h.debug;
    options.noVideos = !h.videos;
    options.screen = h.screen.empty() ? std::nullopt : StartScreen::parse(h.screen);
}

void BattleReplay::beforeScene(engine::Services& services) {
    using ValueKind = engine::PreferenceStore::ValueKind;
    const Recording::Header& h = recording_.header;
    for (const Recording::Pref& p : h.prefs) {
        // Each value goes back in under the kind it was recorded with.
        if (p.kind == ValueKind::Int) prefs_.setInt(p.key, std::stoi(p.value));
        if (p.kind == ValueKind::String) prefs_.setString(p.key, p.value);
        if (p.kind == ValueKind::Other) prefs_.setForeign(p.key, p.value);
    }
    prefs_.save();
    prefs_.pretendOpened(h.store);
    // The services now point into this object, so it must outlive their use of the store.
    services.prefs = &prefs_;
    if (h.build != BuildId::code())
        warnings_.push_back("the recording was made by another build (" + h.build + "; this one is " +
                            std::string(BuildId::code()) + ")");
    // Hashes the tables of dataDir_, so setDataDir must have been called before if the game reads
    // from another folder. A mismatch only warns; the comparison of the frames decides.
    const std::string tables = BuildId::tablesOf(services.files, dataDir_);
    if (h.tables != tables)
        warnings_.push_back("the recording was made with other tables (" + h.tables + "; these are " +
                            tables + ")");
    for (const std::string& warning : warnings_)
        std::fprintf(stderr, "replay: %s: it may not play the same\n", warning.c_str());
}

void BattleReplay::afterBuild(engine::Scene&) {}

void BattleReplay::scriptActed(const ScriptRunner::Command&) {}

void BattleReplay::beforeFrame(engine::Scene& scene, long frame) {
    engine::Application& app = *scene.services().app;
    // What the window and the host queued is dropped before the recorded events are given; the
    // other way round, the recording's own messages would be thrown away too.
    giveLife(app);
    scene.hostMessages().discardPending();
    const std::vector<Recording::Event>& events = recording_.events;
    for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame; ++nextEvent_)
        if (events[nextEvent_].frame == frame) give(scene, events[nextEvent_]);
    // Set after the events, so that a canvas recorded for this frame already holds in it, and set
    // again each frame in case the window has changed it.
    scene.setCanvas(canvas_);
}

// The window's own life (a replay minimised) is not the recording's: it is dropped, and the app put
// back in the state the recording left it in, so that the recording's next move is not taken for a
// repeat.
void BattleReplay::giveLife(engine::Application& app) {
    // The first take drops the window's events, the second the correcting one, so the game sees
    // neither. If the replay is minimised while the recording is in the foreground,
    // EnteredForeground is posted and dropped.
    app.takeLifeEvents();
    if (app.isInBackground() == inBackground_) return;
    app.post(inBackground_ ? Life::EnteredBackground : Life::EnteredForeground);
    app.takeLifeEvents();
}

void BattleReplay::give(engine::Scene& scene, const Recording::Event& e) {
    switch (e.kind) {
        case Kind::Input:
            scene.input().apply(e.input);
            return;
        case Kind::Life:
            scene.services().app->post(e.life);
            // A memory warning does not move the app between foreground and background, so the
            // remembered state stays.
            if (e.life != Life::LowMemory) inBackground_ = e.life == Life::EnteredBackground;
            return;
        case Kind::Host:
            scene.hostMessages().post(e.host);
            return;
        case Kind::Clock:
            // Only a FrameClock can be moved on; with another clock the event does nothing.
            if (auto* clock = dynamic_cast<platform::FrameClock*>(scene.services().clock))
                clock->moveOn(e.seconds);
            return;
        case Kind::Learn:
            ScriptRunner::giveSkill(e.index, e.level);
            return;
        case Kind::SetPref:
            if (engine::PreferenceStore* prefs = scene.services().prefs) {
                prefs->setInt(e.key, e.index);
                prefs->save();
            }
            return;
        case Kind::Canvas:
            canvas_ = e.canvas;
            return;
    }
}

bool BattleReplay::afterFrame(engine::Scene& scene, long frame) {
    const BattleProbe::Seen seen = probe_.observe(scene, frame);
    if (seen.battle) battles_.push_back(*seen.battle);
    frames_ = frame + 1;
    // The first comparison that fails skips the rest, so one departure is named, a battle result
    // before skills and skills before the check.
    if (!compareBattle(frame, seen.battle) || !compareSkills(frame, seen.skills) ||
        !compareChecks(seen.check))
        return false;
    // False ends the run: with 90 recorded frames, frame 89 makes frames_ 90 and is the last one
    // played.
    return frames_ < lastFrameOf(recording_);
}

bool BattleReplay::compareChecks(const Recording::Check& seen) {
    const std::vector<Recording::Check>& checks = recording_.checks;
    // Most frames have no recorded check and pass here; the cursor waits until its frame comes.
    if (nextCheck_ >= checks.size() || checks[nextCheck_].frame != seen.frame) return true;
    const Recording::Check& recorded = checks[nextCheck_++];
    if (recorded == seen) {
        lastAgreed_ = seen.frame;
        return true;
    }
    // The chain carries each frame's state on, so the difference arose after the last check that
    // agreed. With 59 agreed and 89 failing it lies between 60 and 89; before any agreement, -1
    // makes the range start at 0.
    const std::string between = "departed between frames " + std::to_string(lastAgreed_ + 1) + " and " +
                                std::to_string(seen.frame) + ": ";
    Recording::Check same = seen;
    // With the recorded chain put in, comparing the two checks tells whether anything but the
    // chain differs.
    same.chain = recorded.chain;
    if (same == Recording::Check{seen.frame, recorded.chain}) {
        depart(between + "no battle is open in either; a saved value, the generator or the steps differ");
        return false;
    }
    std::string what = between + "at frame " + std::to_string(seen.frame) + " the recording has " +
                       pointOf(recorded) + ", the replay " + pointOf(seen);
    if (same == recorded)
        what += " (these agree: a saved value, an enemy, the generator or the steps differ)";
    depart(what);
    return false;
}

bool BattleReplay::compareSkills(long frame, const std::vector<Recording::Skill>& seen) {
    std::vector<Recording::Skill> recorded;
    const std::vector<Recording::Skill>& skills = recording_.skills;
    // Moves past this frame's entries even when they differ. On a frame with no new skill both
    // lists are empty and equal.
    for (; nextSkill_ < skills.size() && skills[nextSkill_].frame <= frame; ++nextSkill_)
        if (skills[nextSkill_].frame == frame) recorded.push_back(skills[nextSkill_]);
    std::vector<Recording::Skill> replayed = seen;
    std::sort(recorded.begin(), recorded.end(), bySkill);
    std::sort(replayed.begin(), replayed.end(), bySkill);
    if (recorded == replayed) return true;
    depart("departed at frame " + std::to_string(frame) + ": the recording's hero took " +
           skillsOf(recorded) + "; the replay's took " + skillsOf(replayed));
    return false;
}

bool BattleReplay::compareBattle(long frame, const std::optional<Recording::Battle>& seen) {
    const std::vector<Recording::Battle>& battles = recording_.battles;
    const Recording::Battle* recorded = nullptr;
    if (nextBattle_ < battles.size() && battles[nextBattle_].frame == frame)
        recorded = &battles[nextBattle_++];
    // A result on one side only is a departure. If the recording's battle ends at frame 900 and
    // the replay's at 890, it is named at 890, where the recording has none.
    if (!recorded && !seen) return true;
    if (recorded && seen && *recorded == *seen) return true;
    const std::string at = "departed at frame " + std::to_string(frame) + ": ";
    const std::string was = recorded ? "the recording's battle ended (" + recorded->describe() + ")"
                                     : "the recording's battle did not end";
    const std::string is = seen ? "the replay's ended (" + seen->describe() + ")" : "the replay's did not";
    depart(at + was + "; " + is);
    return false;
}

void BattleReplay::depart(const std::string& what) {
    departure_ = what;
}

int BattleReplay::finish(int code) {
    if (departure_) {
        std::fprintf(stderr, "replay: %s\n", departure_->c_str());
        if (!warnings_.empty()) std::fprintf(stderr, "replay: (%s)\n", warnings_.front().c_str());
        return 1;
    }
    const long last = lastFrameOf(recording_);
    // The run was stopped from elsewhere: after 40 of 90 frames it reports agreement through frame
    // 39. This is no departure, so the given code is returned.
    if (frames_ < last)
        std::fprintf(say_,
                     "replay: equal to the recording through frame %ld; stopped before its end at %ld\n",
                     frames_ - 1, last);
    else
        std::fprintf(say_, "replay: equal to the recording: %ld frames, %zu checks\n", frames_,
                     recording_.checks.size());
    for (const Recording::Battle& battle : battles_)
        std::fprintf(say_, "replay: %s\n", battle.describe().c_str());
    return code;
}

}  // namespace app
