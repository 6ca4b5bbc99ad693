/*
 * Assembles the game's object tree and, when given a Later, puts off the slow parts to later
 * frames. The public build() overloads all lead to the private one, which reads the tables first
 * and only then creates App, the managers, the audio sources and the screens. In the Later it
 * records what is still owed: the battle, the sounds and the remaining pictures. The finish
 * methods work from that shared record, and each does nothing once its part is done.
 * finishBattle() completes whatever is left and resets the record.
 */
#include "scene/GameScene.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "battle/UI_End.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/AdsManager.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "core/Logo.h"
#include "core/ResManager.h"
#include "core/UI_Change.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "engine/Application.h"
#include "engine/FileSource.h"
#include "engine/LocalFileSource.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Canvas.h"
#include "scene/ArtLibrary.h"
#include "scene/ArtWait.h"
#include "scene/BattleArt.h"
#include "scene/BattleScene.h"
#include "scene/DataFiles.h"
#include "scene/SoundLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/CoverLayout.h"
#include "scene/layout/EndLayout.h"
#include "scene/layout/EquipLayout.h"
#include "scene/layout/FadeLayout.h"
#include "scene/layout/GetLayout.h"
#include "scene/layout/LogoLayout.h"
#include "scene/layout/MainLayout.h"
#include "scene/layout/PauseLayout.h"
#include "scene/layout/ReliveLayout.h"
#include "scene/layout/SetLayout.h"
#include "scene/layout/TeachLayout.h"
#include "scene/layout/TsLayout.h"
#include "scene/layout/UiKit.h"
#include "scene/layout/VideoLayout.h"
#include "screens/GameScreens.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "screens/UI_Set.h"
#include "screens/UI_TS.h"
#include "screens/UI_Teach.h"
#include "skills/SkillManager.h"

namespace scene {

namespace {

constexpr float kBattleLensSize = 5.0f;  // world units above and below the centre, until a battle sets it
constexpr float kMusicVolume = 0.7f;

// Puts the Camera and the FollowCamera on one object and returns the latter; build() finds the
// Camera again through that object. Both start with the same lens size.
engine::FollowCamera* addCamera(engine::Scene& scene) {
    engine::GameObject* rig = scene.createObject("main_camera");
    auto* camera = rig->addComponent<engine::Camera>();
    camera->orthographicSize = kBattleLensSize;
    camera->backgroundColor = Palette::night;
    auto* follow = rig->addComponent<engine::FollowCamera>();
    follow->orthographicSize = kBattleLensSize;
    return follow;
}

// `clip` may be null: a source made ahead of its sound gets its clip later through setClip().
engine::AudioSource* addSource(engine::Scene& scene, engine::GameObject* parent, const char* name,
                               engine::AudioClipPtr clip, bool loop, float volume) {
    auto* source = scene.createObject(name, parent)->addComponent<engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    source->volume = volume;
    return source;
}

// The sources become children of App's object and are kept in App's fields, through which
// finishSound() and finishBattle() reach them later.
void addSources(engine::Scene& scene, App& app, const SoundLibrary& sounds) {
    engine::GameObject* holder = &app.gameObject();
    app.as_main = addSource(scene, holder, "as_main", sounds.menuMusic, true, kMusicVolume);
    app.as_battle = addSource(scene, holder, "as_battle", sounds.battleMusic, true, kMusicVolume);
    app.as_get_money = addSource(scene, holder, "as_get_money", sounds.coin, false, 1.0f);
    app.as_dead = addSource(scene, holder, "as_dead", sounds.death, false, 1.0f);
}

// Every sound now, or (`later`) silent sources that wait for their clips.
void addAudio(engine::Scene& scene, App& app, GameScene::Later* later) {
    engine::AudioBackend* backend = scene.services().audio;
    if (!backend) return;  // a scene without sound keeps silent sources
    if (!later) {
        addSources(scene, app, SoundLibrary(*backend));
        return;
    }
    // Empty samples give null clips, so all four sources exist from the start although nothing has
    // been synthesised yet.
    addSources(scene, app, SoundLibrary(*backend, SoundLibrary::Samples{}));
    for (engine::AudioSource* source : {&*app.as_main, &*app.as_battle, &*app.as_get_money, &*app.as_dead})
        source->awaitClip();
    // Set only when there is a backend, so a scene without sound never starts the synthesis
    // thread.
    later->soundsDue = true;
}

void addResources(engine::Scene& scene, const ArtLibrary& art) {
    auto* res = scene.createObject("ResManager")->addComponent<ResManager>();
    res->res_equip = art.equipLarge;
    res->res_equip_small = art.equipSmall;
    res->res_skill_atk = art.skillAtk;
    res->res_skill_base = art.skillBase;
    res->res_danyao = art.danyao;
}

// Tree order is drawing order: each screen lies over the ones before it. The battle lies under them
// all, with its world and a heads-up display of its own outside the screens' canvas; without its art
// it is left for later, an empty "ui_game" holding its place.
void addScreens(engine::Scene& scene, const ArtLibrary& art, const BattleArt* battleArt, App& app,
                engine::Camera& camera, GameScene::Later* later) {
    UiKit kit(scene, art);
    if (battleArt) {
        BattleScene::build(scene, kit, *battleArt, app, camera);
    } else {
        // Here `later` must not be null: build() passes either battle art or a Later. The object
        // is created before the canvas because its position among the root objects has to stay the
        // battle's when finishBattle() fills it.
        engine::GameObject* battle = scene.createObject("ui_game");
        battle->setActive(false);  // its behaviours wake when it is first shown, whole
        later->app = &app;
        later->camera = &camera;
        later->battle = battle;
    }
    engine::GameObject* canvas = scene.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    app.ui_main = MainLayout::build(kit, canvas);
    app.ui_equip = EquipLayout::build(kit, canvas);
    app.ui_cover = CoverLayout::build(kit, canvas);
    // Without battle art the icon starts as null, and finishBattle() sets it on the finished
    // screen.
    app.ui_end = EndLayout::build(kit, canvas, battleArt ? battleArt->items.bomb : nullptr);
    app.ui_relive = ReliveLayout::build(kit, canvas);
    app.ui_pause = PauseLayout::build(kit, canvas);
    app.ui_set = SetLayout::build(kit, canvas);  // over the menu and the pause screen
    app.ui_teach = TeachLayout::build(kit, canvas);
    app.ui_get = GetLayout::build(kit, canvas);
    app.ui_video = VideoLayout::build(kit, canvas);
    app.ui_logo = LogoLayout::build(kit, canvas);
    app.ui_ts = TsLayout::build(kit, canvas);  // over every screen: a notice may come at start-up
    app.ui_change = FadeLayout::build(kit, canvas);
    // Runs after the last screen is added, since it fits only the children the canvas has by then.
    for (engine::GameObject* screen : canvas->children())
        UiKit::fitScreen(*screen);
}

// What the first screen shows (the cover, the consent panel over it, a notice, the fade) is painted
// before the first frame; every other screen waits for the rest when it opens.
void waitForArt(App& app, const std::shared_ptr<ArtLibrary>& painting) {
    // Screens are told apart by the address of their object, so a screen that can show before the
    // rest is painted has to be listed here to open without waiting.
    const engine::GameObject* firstScreen[] = {&app.ui_cover->gameObject(), &app.ui_logo->gameObject(),
                                               &app.ui_ts->gameObject(), &app.ui_change->gameObject()};
    // Relies on ui_main sitting directly under the screens' canvas, whose children are then gone
    // through.
    engine::GameObject* canvas = app.ui_main->gameObject().parent();
    for (engine::GameObject* screen : canvas->children()) {
        if (std::find(std::begin(firstScreen), std::end(firstScreen), screen) != std::end(firstScreen))
            continue;
        screen->addComponent<ArtWait>()->art = painting;
    }
}

}  // namespace

void GameScene::build(engine::Scene& scene) {
    build(scene, Content{});
}

// A null Later means that the battle and the sounds are made before this returns.
void GameScene::build(engine::Scene& scene, const Content& content) {
    build(scene, content, nullptr);
}

void GameScene::build(engine::Scene& scene, const Content& content, Later& later) {
    build(scene, content, &later);
}

void GameScene::finishBattle(engine::Scene& scene, Later& later) {
    // The reset at the end clears both fields, so a second call does nothing.
    if (!later.battle || !later.art) return;
    if (later.painting) later.painting->finish();  // the battle's screens show the menu's pictures too
    // Has to come before the reset below, because it uses the App and any synthesis under way that
    // `later` holds.
    finishSound(scene, later);
    // finishSound() leaves the battle's music out, so it is synthesised here, on the calling
    // thread, and only when there is a backend to play it.
    if (engine::AudioBackend* backend = scene.services().audio; backend && later.app->as_battle)
        later.app->as_battle->setClip(SoundLibrary::battle(*backend));
    const BattleArt art;
    UiKit kit(scene, *later.art);
    BattleScene::build(*later.battle, kit, art, *later.app, *later.camera);
    if (later.app->ui_end) later.app->ui_end->bomb_icon = art.items.bomb;  // the end screen was built first
    // Drops the shared pictures and turns the other finish methods into no-ops: they find no
    // painting, no sounds due and no battle.
    later = {};
}

// The future waits in `later` until build() moves it out, so both calls need the same record. A
// future from std::async blocks when it is dropped before its task has ended, so discarding the
// record early would wait for the painting.
void GameScene::startPainting(Later& later) {
    later.firstScreen = std::async(
        std::launch::async, [] { return std::make_shared<ArtLibrary>(ArtLibrary::Start::FirstScreenFirst); });
}

// The progress is kept in the ArtLibrary itself, so this can be called every frame. If the
// pictures are still being painted on the three frames after the first, the first call starts the
// work, the next three return false, and the fifth packs them and returns true.
bool GameScene::finishArtWhenPainted(Later& later) {
    ArtLibrary* art = later.painting.get();
    if (!art || art->finished()) return false;
    if (!art->restStarted()) {
        art->paintRest();
        return false;
    }
    if (!art->restPainted()) return false;
    art->finish();
    return true;
}

bool GameScene::finishSoundWhenMade(engine::Scene& scene, Later& later) {
    if (!later.soundsDue) return false;
    // An invalid future means that the thread has not been started yet.
    if (!later.sounds.valid()) {
        later.sounds = std::async(std::launch::async, [] { return SoundLibrary::synthesise(false); }).share();
        return false;
    }
    // A wait of zero seconds only asks for the state, so the frame is not held up. As the task was
    // launched with std::launch::async, the state is never `deferred`, and `ready` does come.
    if (later.sounds.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    finishSound(scene, later);
    return true;
}

void GameScene::finishSound(engine::Scene& scene, Later& later) {
    if (!later.soundsDue) return;
    // Cleared before the checks below, so a scene that has lost its backend or App does not try
    // again on each frame.
    later.soundsDue = false;
    engine::AudioBackend* backend = scene.services().audio;
    App* app = later.app;
    if (!backend || !app) return;
    // get() blocks until a started synthesis is done; if none was started, the sounds are made
    // here on the calling thread. finishBattle() can arrive in either state, while
    // finishSoundWhenMade() calls only when the result is ready.
    const SoundLibrary sounds(*backend,
                              later.sounds.valid() ? later.sounds.get() : SoundLibrary::synthesise(false));
    later.sounds = {};
    // as_battle is missing here because synthesise(false) makes no battle music; its source goes
    // on waiting until finishBattle().
    app->as_main->setClip(sounds.menuMusic);
    app->as_get_money->setClip(sounds.coin);
    app->as_dead->setClip(sounds.death);
}

bool GameScene::finishBattleWhenDue(engine::Scene& scene, Later& later) {
    // `later.battle` is null before a deferred build and after finishBattle(), which makes this
    // cheap to call every frame. build() sets `later.art` along with it, so the guard in
    // finishBattle() passes too.
    if (!later.battle || !App::Instance() || App::has_agree() != 1) return false;
    finishBattle(scene, later);
    return true;
}

void GameScene::build(engine::Scene& scene, const Content& content, Later* later) {
    // What a scene built before left is not this one's; the first screen's pictures may be under way.
    std::future<std::shared_ptr<ArtLibrary>> firstScreen;
    if (later) {
        // Moved out before the reset, which would otherwise discard the painting that
        // startPainting() began.
        firstScreen = std::move(later->firstScreen);
        *later = {};
    }
    // Made before the tables are read, so a scene stopped by a data error still has its camera.
    engine::FollowCamera* camera = addCamera(scene);
    DataFiles::Texts tables;
    engine::LocalFileSource localFiles;
    // `files` may refer to `localFiles`, which therefore has to live as long as it.
    engine::FileSource& files = scene.services().files ? *scene.services().files : localFiles;
    if (auto error = DataFiles::read(files, content.dataDir, content.tables, tables)) {
        // Without its tables the game cannot start: nothing more is built, so no screen opens.
        engine::Application* application = scene.services().app;
        // With no Application to report to, the scene simply stays as it is, with a camera and no
        // App.
        if (!application) return;
        application->warn(*error);
        application->quit(1);
        return;
    }
    std::shared_ptr<ArtLibrary> painting;
    // Art given in `content` wins: `painting` then stays null, no screen gets an ArtWait, and
    // finishArtWhenPainted() has nothing to do. Otherwise get() waits here if the first screen's
    // pictures are not ready yet.
    if (later && !content.art)
        painting = firstScreen.valid() ? firstScreen.get()
                                       : std::make_shared<ArtLibrary>(ArtLibrary::Start::FirstScreenFirst);
    // When `painting` is set, both pointers share one library: `art` is the read-only view for the
    // layouts, while `painting` allows the calls that paint and pack the rest.
    std::shared_ptr<const ArtLibrary> art =
        content.art ? content.art : (painting ? painting : std::make_shared<ArtLibrary>());
    auto* app = scene.createObject("App")->addComponent<App>();
    app->screen_flow = std::make_shared<GameScreens>(*app);
    app->is_debug = content.debug;
    app->cv_camera = camera;
    // Needs App's object to exist, as the sources are attached to it.
    addAudio(scene, *app, later);
    // Only the texts are stored here; this build does not ask for the tables to be read.
    DataFiles::fill(*scene.createObject("CsvManager")->addComponent<CsvManager>(), tables);
    scene.createObject("SkillManager")->addComponent<SkillManager>();
    addResources(scene, *art);
    scene.createObject(std::string(AdsManager::Host::kReceiver))->addComponent<AdsManager>();
    engine::Camera& lens = *camera->gameObject().getComponent<engine::Camera>();
    if (later) {
        addScreens(scene, *art, nullptr, *app, lens, later);
        later->art = art;
        later->painting = painting;
        // Comes after addScreens(), because it looks the screens up through App's fields.
        if (painting) waitForArt(*app, painting);
        return;
    }
    std::shared_ptr<const BattleArt> battleArt =
        content.battleArt ? content.battleArt : std::make_shared<const BattleArt>();
    // The battle art is never null on this path, which is what allows the null Later.
    addScreens(scene, *art, battleArt.get(), *app, lens, nullptr);
}

}  // namespace scene
