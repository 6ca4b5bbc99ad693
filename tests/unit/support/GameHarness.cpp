/*
 * Boots the game without a window on services that the harness owns, and moves it on frame by
 * frame for tests. boot() clears App's static state, seeds the random numbers and builds the
 * scene; frame() and click() then feed input and time to it, and shutdown() takes it down again.
 * App's state is static and so shared by the whole process, which is why a new boot always begins
 * by ending the previous game. Frames and clicks need a booted scene.
 */
#include "unit/support/GameHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/App.h"
#include "engine/Random.h"
#include "engine/ui/UiEventSystem.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"
#include "scene/GameScene.h"
#include "screens/UI_Main.h"
#include "screens/UI_Sign.h"

namespace {

// Painting the art takes a good part of a boot, and it never changes: one copy for the process.
std::shared_ptr<const scene::ArtLibrary> sharedArt() {
    static const auto art = std::make_shared<const scene::ArtLibrary>();
    return art;
}

// Kept apart from the other art because boot() asks for it only when the battle is built at once.
std::shared_ptr<const scene::BattleArt> sharedBattleArt() {
    static const auto art = std::make_shared<const scene::BattleArt>();
    return art;
}

// Turns an unset reference into a null pointer, which openScreens() skips, so a screen that
// doesn't exist is no error.
template <class T>
const engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

}  // namespace

GameHarness::GameHarness(Options options) : options_(std::move(options)) {
    // The sink holds this harness's address, so the harness must not be moved while the
    // application can still log.
    application.addLogSink([this](std::string_view line) { log.emplace_back(line); });
}

GameHarness::~GameHarness() {
    shutdown();
}

// Hands out pointers to the harness's own members, so the result must not outlive the harness.
engine::Services GameHarness::services() {
    engine::Services s;
    s.app = &application;
    s.prefs = &prefs;
    s.host = &host;
    s.audio = &audio;
    s.clock = &clock;
    s.files = &files;
    return s;
}

void GameHarness::openMenu() {
    // Written before boot() so that the game finds the consent already given when it starts.
    prefs.setInt("has_agree", 1);
    boot();
    app().ui_cover->gameObject().setActive(false);
    app().ui_main->show(false);
    app().ui_main->ui_sign->btnClose();
    frame();
}

void GameHarness::boot() {
    shutdown();
    App::resetStatics();  // also after games that ran without a harness
    // Seeded before the scene is built, so that random draws made during the build repeat from run
    // to run as well.
    engine::Random::setSeed(options_.seed);
    scene_ = std::make_unique<engine::Scene>(services());
    scene::GameScene::Content content;
    content.dataDir = options_.dataDir;
    content.tables = options_.tables;
    if (!options_.artLater) content.art = sharedArt();
    // With battleLater the battle is left out of the build. later_ keeps the unfinished work,
    // which advance() completes over the following frames.
    if (options_.battleLater) {
        if (options_.artLater) scene::GameScene::startPainting(later_);  // as the window starts
        scene::GameScene::build(*scene_, content, later_);
    } else {
        content.battleArt = sharedBattleArt();
        scene::GameScene::build(*scene_, content);
    }
    frame();
}

void GameHarness::shutdown() {
    // Makes a second call harmless, as when the destructor follows an explicit shutdown. It also
    // leaves App's statics alone when this harness started nothing, so boot() resets them itself.
    if (!scene_ && !bound_) return;
    // The scene goes first, while App's state is still there for its objects. bound_ goes last,
    // because bindServices() was given that very object.
    scene_.reset();
    App::resetStatics();
    bound_.reset();
}

// Gives App its services without building a scene, for code that needs no more than that. The
// returned object lives until the next shutdown().
engine::Services& GameHarness::bindApp() {
    shutdown();
    App::resetStatics();
    bound_ = std::make_unique<engine::Services>(services());
    App::bindServices(*bound_);
    return *bound_;
}

App& GameHarness::app() {
    App* app = App::Instance();
    if (!app) throw std::logic_error("GameHarness: no App is registered (not booted, or start-up failed)");
    return *app;
}

void GameHarness::frame(float seconds) {
    scene_->input().beginFrame();
    advance(seconds);
}

// Leaves the input alone, unlike frame(), so that click() can place a pointer event before the
// time moves on.
void GameHarness::advance(float seconds) {
    scene_->frame(seconds);
    audio.advance(seconds);
    // Only a battle built later has work left. Its art, sound and battle are then tried in this
    // order after each frame.
    if (!options_.battleLater) return;
    scene::GameScene::finishArtWhenPainted(later_);
    scene::GameScene::finishSoundWhenMade(*scene_, later_);
    scene::GameScene::finishBattleWhenDue(*scene_, later_);
}

void GameHarness::frames(int count, float seconds) {
    for (int i = 0; i < count; ++i)
        frame(seconds);
}

void GameHarness::click(std::string_view path) {
    engine::GameObject* target = find(path);
    // A missing or hidden target fails the test but doesn't end it: the click is dropped and the
    // caller carries on.
    if (!target || !target->activeInHierarchy()) {
        ADD_FAILURE() << "click: no active object at '" << path << "'";
        return;
    }
    // Measured once, before the press. If the target moves during the first frame, the release
    // still lands on the old place.
    const engine::Vec2 at = engine::UiEventSystem::canvasCenterOf(*target);
    scene_->input().beginFrame();
    scene_->input().pointerDown(at);
    advance(engine::Time::kFixedDeltaTime);
    // Press and release get a frame each, so a click takes two physics steps of time.
    scene_->input().beginFrame();
    scene_->input().pointerUp(at);
    advance(engine::Time::kFixedDeltaTime);
}

engine::GameObject* GameHarness::find(std::string_view path) const {
    return scene_ ? scene_->find(path) : nullptr;
}

bool GameHarness::isActive(std::string_view path) const {
    const engine::GameObject* o = find(path);
    return o && o->activeInHierarchy();
}

std::vector<std::string> GameHarness::openScreens() const {
    const App* app = App::Instance();
    if (!app) return {};
    // This array fixes the order of the names returned, whatever order the screens were opened in.
    const engine::GameObject* screens[] = {
        objectOf(app->ui_main),  objectOf(app->ui_cover),  objectOf(app->ui_game),  objectOf(app->ui_change),
        objectOf(app->ui_end),   objectOf(app->ui_relive), objectOf(app->ui_ts),    objectOf(app->ui_pause),
        objectOf(app->ui_teach), objectOf(app->ui_equip),  objectOf(app->ui_video), objectOf(app->ui_get),
        objectOf(app->ui_logo)};
    std::vector<std::string> open;
    for (const engine::GameObject* screen : screens)
        if (screen && screen->activeInHierarchy()) open.push_back(screen->name());
    return open;
}
