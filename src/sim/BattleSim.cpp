/*
 * Plays one whole battle without a player, on the game's own scene, and returns a report of it.
 * run boots the scene, starts the chosen fight, drives it with a bot and a choice policy, and then
 * goes back to the menu unless the time ran out. Each pass of the loop answers open screens,
 * steers, runs one frame and, if a physics step took place, measures what changed. The first
 * result found sets ended_ and fills the report, and nothing is counted after that. The game keeps
 * its state in statics, so these are reset before the boot and again at the end.
 */
#include "sim/BattleSim.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/TablesFolder.h"
#include "battle/SpItem.h"
#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "platform/SavePaths.h"
#include "platform/SqlitePreferenceStore.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"
#include "scene/GameScene.h"
#include "screens/UI_Main.h"
#include "skills/SkillManager.h"
#include "skills/UI_LevelUp.h"

namespace sim {

namespace {

// Each frame is handed exactly one fixed step of time, so simulated time does not depend on how
// fast the machine runs.
constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr long kStepsPerMinute = 3000;  // 60 s of 0.02 s steps
constexpr int kStallFrames = 1000;      // frames without a step before a run counts as stuck
constexpr int kCloseFrames = 1000;      // frames the end screen's fade may take to bring the menu back
constexpr size_t kLogLinesKept = 20;
// Far above any enemy's attack: every hit costs one point, which the next step gives back.
constexpr int kGodDefence = 1000000000;

// Without a directory the save lives in memory and ends with the simulation. A directory that
// cannot be used stops the run instead of falling back to memory.
std::unique_ptr<engine::PreferenceStore> makePrefs(const std::string& saveDir) {
    if (saveDir.empty()) return std::make_unique<engine::MemoryPreferenceStore>();
    if (!platform::SavePaths::ensureDir(saveDir))
        throw std::runtime_error("cannot use save directory " + saveDir);
    return std::make_unique<platform::SqlitePreferenceStore>(saveDir);
}

// A screen counts as closed when it is missing or when it or one of its parents is inactive.
bool isOpen(const engine::Behaviour* screen) {
    return screen && screen->gameObject().activeInHierarchy();
}

}  // namespace

BattleSim::Art BattleSim::Art::paint() {
    return {std::make_shared<const scene::ArtLibrary>(), std::make_shared<const scene::BattleArt>()};
}

// An unknown choice policy falls back to First, but an unknown bot throws, since there would be
// nothing to steer with.
BattleSim::BattleSim(const SimOptions& options, uint32_t seed, Art art, std::ostream* soak)
    : options_(options),
      seed_(seed),
      art_(std::move(art)),
      bot_(Bot::make(options.bot)),
      choice_(ChoicePolicy::fromName(options.choice).value_or(ChoicePolicy(ChoicePolicy::Kind::First))),
      prefs_(makePrefs(options.saveDir)),
      clock_(2024, 5, 20, 12, 0, 0),
      soak_report_(options.soakEvery),
      soak_(soak) {
    if (!bot_) throw std::runtime_error("unknown bot " + options.bot);
    // Keeps the newest lines by dropping the oldest once there are 20. boot adds them to its error
    // text.
    application_.addLogSink([this](std::string_view line) {
        if (log_.size() == kLogLinesKept) log_.erase(log_.begin());
        log_.emplace_back(line);
    });
}

BattleSim::~BattleSim() {
    // The scene goes first, so its objects can still use App's statics while they are destroyed.
    scene_.reset();
    App::resetStatics();
}

SimReport BattleSim::run() {
    boot();
    startBattle();
    playBattle();
    // A timeout is the simulation's own verdict. The game has not ended the battle then, so there
    // is no end screen to close.
    if (report_.result != "timeout") closeEndScreen();
    return report_;
}

void BattleSim::boot() {
    App::resetStatics();
    // Seeded before the scene is built, so random numbers drawn during the build repeat with the
    // seed too.
    engine::Random::setSeed(seed_);
    engine::Services services;
    services.app = &application_;
    services.prefs = prefs_.get();
    services.host = &host_;
    services.audio = &audio_;
    services.clock = &clock_;
    scene_ = std::make_unique<engine::Scene>(services);
    scene::GameScene::Content content;
    content.dataDir = app::TablesFolder::find({});
    content.debug = options_.debug;
    // A folder given in the options wins over the one that was found.
    if (!options_.dataDir.empty()) content.dataDir = options_.dataDir;
    content.art = art_.menu;
    content.battleArt = art_.battle;
    scene::GameScene::build(*scene_, content);
    // One frame runs before the check below, so the scene has been through an update when its
    // singletons and tables are tested.
    scene_->frame(kStep);
    const CsvManager* csv = CsvManager::Instance();
    if (App::Instance() && UI_Game::Instance() && csv && !csv->hasDataError()) return;
    std::string why = "the game did not start";
    for (const std::string& line : log_)
        why += "\n  " + line;
    throw std::runtime_error(why);
}

// Writes the options into the save and the statics first and calls startGame last, so the battle
// starts from these values.
void BattleSim::startBattle() {
    App& app = *App::Instance();
    App::set_first_game(1);  // no tutorial
    // Stars belong to the campaign stages only, and the endless fights begin at kEndlessFight.
    if (options_.fight < UI_Game::kEndlessFight) App::setSmallGkStar(options_.fight, options_.stars);
    // The level table counts from row 0; players and the stage table from 1.
    if (options_.level > 0) App::set_role_level(options_.level - 1);
    options_.hero.apply();
    App::game_fight_index = options_.fight;
    app.is_debug = options_.debug;
    // Connected before startGame, so enemies born during the start are counted as well.
    game().onEnemyBorn = [this](int index, bool bigWave) { noteBirth(index, bigWave); };

    report_.fight = options_.fight;
    report_.stars = options_.stars;
    report_.seed = seed_;
    report_.bot = options_.bot;
    report_.choice = options_.choice;
    report_.debug = options_.debug;
    report_.god = options_.god;
    // Half a minute gives 1500 steps. The cap is at least one step, even for zero minutes.
    cap_steps_ = std::max(1L, std::lround(static_cast<double>(options_.minutes) * kStepsPerMinute));
    // Space is reserved for at most 100 minutes, or 300000 times, so a very long cap does not take
    // its memory up front.
    report_.step_ms.reserve(static_cast<size_t>(std::min(cap_steps_, 100 * kStepsPerMinute)));
    // The scene has already run a frame in boot, so battle steps are counted from here.
    start_step_ = scene_->time().physicsStepCount();
    app.startGame();
    // Gives the bot a view for its first move, as later views are read only after a step.
    view_.read(game());
}

// A frame without a physics step is not observed, only counted as stalled. Any step sets the count
// back to 0, so it takes 1001 such frames in a row to throw.
void BattleSim::playBattle() {
    int stalled = 0;
    while (!ended_) {
        answerScreens();
        // Answering a screen can end the battle, and then no further frame may be played.
        if (ended_) return;
        const long before = battleSteps();
        prepareStep();
        timedFrame();
        if (battleSteps() == before) {
            if (++stalled > kStallFrames)
                throw std::runtime_error("the battle stopped with no screen to answer");
            continue;
        }
        stalled = 0;
        observeStep();
    }
}

void BattleSim::answerScreens() {
    App& app = *App::Instance();
    if (isOpen(game().ui_levelup.get())) chooseSkill();
    // A revive is refused every time, so a battle ends at the first death that offers one. The
    // result is checked right afterwards because the refusal may settle it.
    if (isOpen(app.ui_relive.get())) app.ui_relive->btnNo();
    checkResult();
}

void BattleSim::chooseSkill() {
    if (!choice_.answer(*game().ui_levelup, offered_))
        throw std::runtime_error("a level-up offered no skill");
}

void BattleSim::prepareStep() {
    // God mode does both: the loss is put back before every step, and the huge defence keeps one
    // step's hits from adding up to a whole life; the game's own code is left as it is.
    if (options_.god) {
        App::game_del_hp = 0;
        App::base_def_add = kGodDefence;
    }
    // The bot steers by the view read after the last step, so it does not see the effects of the
    // coming one.
    scene_->input().setJoystickOverride(bot_->steer(view_));
}

// Only the scene's frame is timed, without the bot and the measuring. A frame that ran no step or
// several is left out, so step_ms can hold fewer entries than the battle has steps.
void BattleSim::timedFrame() {
    const uint64_t before = scene_->time().physicsStepCount();
    scene_->input().beginFrame();
    const auto start = std::chrono::steady_clock::now();
    scene_->frame(kStep);
    const auto end = std::chrono::steady_clock::now();
    if (scene_->time().physicsStepCount() != before + 1) return;
    report_.step_ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
}

void BattleSim::observeStep() {
    const long steps = battleSteps();
    view_.read(game());
    MinuteStats& minute = minuteOf(steps);
    minute.alive_max = std::max(minute.alive_max, view_.enemies.size());
    minute.items_max = std::max(minute.items_max, view_.items.size());
    // The game counts kills for the whole battle, so the minute gets the difference. Going from 40
    // to 43 adds 3.
    minute.kills += game().kill_enemy_num - last_kills_;
    last_kills_ = game().kill_enemy_num;
    observeLife(minute);
    // Stored once, at the first step that finds the boss dead.
    if (!report_.boss_died_step && game().boss_is_dead == 1) report_.boss_died_step = steps;
    if (soak_ && soak_report_.due(steps)) writeSoakLine(steps);
    // Checked before the cap, so a win or loss on the very last step is not reported as a timeout.
    checkResult();
    if (!ended_ && steps >= cap_steps_) recordEnd("timeout");
}

// Adds up rises of the loss and ignores falls. A loss going 30, 50, 10, 25 adds 20, nothing and
// then 15. Only the net change of a step is seen, so a heal and a hit within one step partly
// cancel out.
void BattleSim::observeLife(MinuteStats& minute) {
    // The loss only falls when a heal or a revive gives the life back.
    if (App::game_del_hp > last_life_lost_) minute.life_lost += App::game_del_hp - last_life_lost_;
    last_life_lost_ = App::game_del_hp;
    minute.life_end = App::base_hp_add - App::game_del_hp;
}

void BattleSim::checkResult() {
    if (ended_) return;
    if (App::game_result == App::Result_type::Win) recordEnd("win");
    if (App::game_result == App::Result_type::Lose) recordEnd("lose");
}

// Callers make sure that ended_ is still false, so the report is filled once. It copies the
// battle's values now, before closeEndScreen leaves the battle.
void BattleSim::recordEnd(const char* result) {
    assert(SkillManager::Instance() && "the simulated session keeps its skills to the end");
    ended_ = true;
    UI_Game& g = game();
    report_.result = result;
    report_.steps = battleSteps();
    report_.kills = g.kill_enemy_num;
    // game_level counts from 0, the report from 1.
    report_.level = g.game_level + 1;
    report_.tally = g.tally;
    report_.coins = App::game_get_money;  // on a win, with the stage's coins that the end screen added
    report_.attack = App::base_atk_add;
    report_.inner = App::base_def_add;
    report_.life_max = App::base_hp_add;
    report_.life = App::base_hp_add - App::game_del_hp;
    for (const std::shared_ptr<SkillAll>& skill : SkillManager::Instance()->game_skill_list)
        report_.skills.push_back({skill->sk_index, skill->sk_level});
}

// Presses the button once and then waits for the menu. The menu is looked for only after the
// press, and the frame limit covers both the wait for the end screen and its fade.
void BattleSim::closeEndScreen() {
    App& app = *App::Instance();
    bool pressed = false;
    for (int frame = 0; frame < kCloseFrames; ++frame) {
        if (!pressed && isOpen(app.ui_end.get())) {
            app.ui_end->btnOK();
            pressed = true;
        }
        if (pressed && isOpen(app.ui_main.get())) return;
        scene_->input().beginFrame();
        scene_->frame(kStep);
    }
    throw std::runtime_error("the end screen did not lead back to the menu");
}

void BattleSim::noteBirth(int index, bool bigWave) {
    if (ended_) return;
    // A birth inside a step belongs to that step; one from a timed sequence to the step just run.
    const long steps = battleSteps() + (scene_->time().inPhysicsStep() ? 1 : 0);
    MinuteStats& minute = minuteOf(steps);
    // Tested before the big wave, so a boss that comes with one is counted as a boss. The kinds
    // below count ordinary births only, and an index above 2 that is no boss is in none of them.
    if (index >= UI_Game::kBossBase) {
        ++minute.boss;
        if (!report_.boss_born_step) report_.boss_born_step = steps;
        return;
    }
    if (bigWave) {
        ++minute.big_wave;
        return;
    }
    if (index == 0) ++minute.kind0;
    if (index == 1) ++minute.kind1;
    if (index == 2) ++minute.kind2;
}

void BattleSim::writeSoakLine(long steps) {
    long held = 0;  // what the items stand for: merging past the ground's cap keeps it
    for (const engine::GameObject* child : game().hun_layer->children()) {
        // An item already asked to be destroyed can still be among the children, and counting it
        // would make the held total too high.
        if (!child->compareTag("item") || child->isDestroyRequested()) continue;
        if (const SpItem* item = child->getComponent<SpItem>()) held += item->item_count;
    }
    engine::Json line =
        soak_report_.line(steps, view_.items.size(), held, view_.enemies.size(), report_.step_ms);
    line["seed"] = seed_;
    *soak_ << line.dump() << '\n' << std::flush;
}

long BattleSim::battleSteps() const {
    return static_cast<long>(scene_->time().physicsStepCount() - start_step_);
}

// Steps 1 to 3000 belong to minute 0 and step 3001 opens minute 1. Step 0, a birth before the
// first step, goes to minute 0 as well. Minutes passed over get empty entries. Growing the list
// can move it, so a returned reference must not be used after a call for a later minute.
MinuteStats& BattleSim::minuteOf(long steps) {
    const size_t index = steps > 0 ? static_cast<size_t>((steps - 1) / kStepsPerMinute) : 0;
    if (report_.per_minute.size() <= index) report_.per_minute.resize(index + 1);
    return report_.per_minute[index];
}

// Relies on boot, which throws when there is no UI_Game instance, so it must not be called before
// boot has finished.
UI_Game& BattleSim::game() const {
    return *UI_Game::Instance();
}

}  // namespace sim
