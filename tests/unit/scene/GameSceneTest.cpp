#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "battle/UI_Game.h"
#include "core/AdsManager.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "core/ResManager.h"
#include "core/SkillIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "scene/ArtLibrary.h"
#include "skills/SkillManager.h"
#include "unit/support/BattleHarness.h"
#include "unit/support/GameHarness.h"

namespace {

// Reduces references of different screen types to one pointer type, so that they fit in a single
// list. An unset reference becomes nullptr instead of being dereferenced, and the test can then
// report it by name.
template <class T>
const engine::GameObject* objectOf(const engine::Ref<T>& ref) {
    return ref ? &ref->gameObject() : nullptr;
}

TEST(GameScene, WiresEveryScreenOfAppUnderOneCanvasButTheBattleAndStartsOnTheCover) {
    GameHarness game;
    game.boot();
    App& app = game.app();
    const std::vector<std::pair<const char*, const engine::GameObject*>> screens = {
        {"ui_logo", objectOf(app.ui_logo)},     {"ui_cover", objectOf(app.ui_cover)},
        {"ui_main", objectOf(app.ui_main)},     {"ui_game", objectOf(app.ui_game)},
        {"ui_change", objectOf(app.ui_change)}, {"ui_end", objectOf(app.ui_end)},
        {"ui_relive", objectOf(app.ui_relive)}, {"ui_equip", objectOf(app.ui_equip)},
        {"ui_video", objectOf(app.ui_video)},   {"ui_ts", objectOf(app.ui_ts)},
        {"ui_pause", objectOf(app.ui_pause)},   {"ui_teach", objectOf(app.ui_teach)},
        {"ui_get", objectOf(app.ui_get)}};
    // Taken from the parent of the first screen other than the battle; the later ones are compared
    // with it, so no canvas has to be looked up by name.
    const engine::GameObject* canvas = nullptr;
    std::vector<std::string> open;
    for (const auto& [name, object] : screens) {
        ASSERT_NE(object, nullptr) << name;
        EXPECT_EQ(object->name(), name);
        // Recorded before the battle branch leaves the loop, so a battle that was wrongly active
        // at start would show up in this list too.
        if (object->activeSelf()) open.push_back(name);
        // The battle holds a world, which must not draw as UI: it sits at the root, outside the canvas.
        if (object == objectOf(app.ui_game)) {
            EXPECT_EQ(object->parent(), &game.scene().root());
            continue;
        }
        if (!canvas) canvas = object->parent();
        EXPECT_EQ(object->parent(), canvas) << name;
    }
    ASSERT_NE(canvas->getComponent<engine::Canvas>(), nullptr);
    // The whole list is compared, so an extra open screen fails as well as a closed one. The order
    // is that of the table above, not the order of opening.
    EXPECT_EQ(open, (std::vector<std::string>{"ui_logo", "ui_cover"}));
    // The real tables loaded without a data error, and the fresh holders were stored.
    EXPECT_EQ(game.log,
              (std::vector<std::string>{"DanyaoManager 1 = ", "EquipManager 1 = ", "WuXueManager 1 = "}));
    EXPECT_FALSE(game.application.isQuitRequested());
}

TEST(GameScene, HoldsTheSixSingletonsTheMusicAndThePictures) {
    GameHarness game;
    game.boot();
    EXPECT_NE(CsvManager::Instance(), nullptr);
    EXPECT_NE(SkillManager::Instance(), nullptr);
    EXPECT_NE(AdsManager::Instance(), nullptr);
    EXPECT_EQ(UI_Game::Instance(), game.app().ui_game.get());
    ASSERT_NE(ResManager::Instance(), nullptr);
    EXPECT_GE(ResManager::Instance()->res_equip.size(), 10u);
    EXPECT_GE(ResManager::Instance()->res_equip_small.size(), 10u);
    EXPECT_EQ(ResManager::Instance()->res_skill_atk.size(), size_t{SkillIndex::kAttackSkills});
    EXPECT_EQ(ResManager::Instance()->res_skill_base.size(), 10u);
    EXPECT_GE(ResManager::Instance()->res_danyao.size(), 5u);
    EXPECT_FALSE(CsvManager::Instance()->gk_data.empty());

    App& app = game.app();
    for (const engine::AudioSource* source :
         {app.as_main.get(), app.as_battle.get(), app.as_get_money.get(), app.as_dead.get()}) {
        ASSERT_NE(source, nullptr);
        EXPECT_NE(source->clip, nullptr) << source->gameObject().name();
    }
    EXPECT_TRUE(app.as_main->loop);
    EXPECT_TRUE(app.as_main->isPlaying());  // the cover plays it
    EXPECT_NE(app.cv_camera.get(), nullptr);
}

// Each kind of single-instance behaviour: a second one goes when it wakes, the first stays.
template <class T>
void expectSecondGoes(GameHarness& game) {
    // A first instance has to exist already: without one the newcomer would have nobody to give
    // way to, and the comparison below would prove nothing.
    T* first = T::Instance();
    ASSERT_NE(first, nullptr);
    engine::GameObject* intruder = game.scene().createObject("intruder");
    intruder->addComponent<T>();
    // One frame is enough for the newcomer to wake and be removed. The lookup by name shows that
    // its whole object goes, not just the component, which also frees the name for the next call.
    game.frame();
    EXPECT_EQ(game.find("intruder"), nullptr) << typeid(T).name();
    EXPECT_EQ(T::Instance(), first) << typeid(T).name();
    // Removing the second one must not clear the record of the first.
    EXPECT_TRUE(T::Exists()) << typeid(T).name();
}

TEST(GameScene, ASecondSingletonIsDestroyedWhenItWakes) {
    GameHarness game;
    // Consent is stored before boot, so start-up already finds it; the click on the start button
    // further down relies on a game in that state.
    game.prefs.setInt("has_agree", 1);
    game.boot();
    expectSecondGoes<App>(game);
    expectSecondGoes<CsvManager>(game);
    expectSecondGoes<SkillManager>(game);
    expectSecondGoes<ResManager>(game);
    expectSecondGoes<AdsManager>(game);
    expectSecondGoes<UI_Game>(game);

    // The first App still runs the game and its saved values.
    EXPECT_EQ(App::total_money(), 200);
    game.click("btnStart");
    // The main screen need not appear in the frame of the click; the check waits 60 frames for it.
    game.frames(60);
    EXPECT_TRUE(game.isActive("ui_main"));
}

TEST(GameScene, ATableThatCannotBeReadStopsStartUpWithOneError) {
    GameHarness::Options options;
    options.dataDir = "/nonexistent/wuxia-data";
    GameHarness game(options);
    game.boot();
    // One entry means that start-up stopped at the first unreadable table: neither errors for
    // further tables nor the managers' usual lines follow. The assertion also guards the access to
    // log[0].
    ASSERT_EQ(game.log.size(), 1u);
    EXPECT_EQ(game.log[0], "data error: gk.csv: cannot read /nonexistent/wuxia-data/gk.csv");
    EXPECT_TRUE(game.application.isQuitRequested());
    EXPECT_EQ(game.application.exitCode(), 1);
}

TEST(GameScene, ATableItsReadersCannotTrustStopsStartUpWithOneError) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "wuxia-folder-data";
    // Makes a directory that bears the table's name, so the path exists but cannot be read as a
    // file. A folder left by an earlier run is no error here.
    std::filesystem::create_directories(folder / "gk.csv");
    const struct {
        std::string dataDir;
        const char* file;
        std::string text;
        std::string error;
    } cases[] = {
        {WUXIA_DATA_DIR, "enemy3.csv", "name,hp,atk,speed_min,speed_max\r\n敌人,生命,攻击,最低速度,最高速度",
         "data error: enemy3.csv line 3: missing: 0 data rows, the table needs at least 4 (rows 0 to 2 the "
         "stage's enemy kinds, row 3 its boss)"},
        {WUXIA_DATA_DIR, "battle0.csv",
         "field,m1\r\n字段,第1分钟\r\nadd_num0,24|x\r\nadd_num1,3\r\nhp_bs,1\r\n"
         "atk_bs,1\r\nadd_time0,3|2\r\nadd_time1,15|1\r\nbig_bo_num,x",
         "data error: battle0.csv line 3 column 1 (add_num0, kind 0|kind 1): \"24|x\" is not \"x\" or 2 "
         "integers "
         "from 0 to 100000 joined by \"|\""},
        {folder.string(), "", "", "data error: gk.csv: cannot read " + (folder / "gk.csv").string()},
    };
    for (const auto& c : cases) {
        GameHarness::Options options;
        options.dataDir = c.dataDir;
        if (*c.file) options.tables[c.file] = c.text;
        GameHarness game(options);
        game.boot();
        // Comparing the complete log proves both the wording and that nothing else was logged
        // before or after the error.
        EXPECT_EQ(game.log, std::vector<std::string>{c.error});
        EXPECT_EQ(game.application.exitCode(), 1);
    }
}

TEST(GameScene, GivenTableTextsWinOverTheFiles) {
    GameHarness::Options options;
    // Two heading lines, then two pairs of k and v rows. The table is kept by column: six columns
    // give six lists, and column 1 read downwards below the headings is money, 2, money, 4.
    options.tables["sign.csv"] =
        "a,b,c,d,e,f\r\nx,y,y,y,y,y\r\nk,money,money,money,money,money\r\nv,2,1,1,1,1\r\n"
        "k,money,money,money,money,money\r\nv,4,1,1,1,1";
    GameHarness game(options);
    game.boot();
    const auto& sign = CsvManager::Instance()->sign_data;
    ASSERT_EQ(sign.size(), 6u);
    EXPECT_EQ(sign[1], (std::vector<std::string>{"money", "2", "money", "4"}));
    EXPECT_FALSE(game.application.isQuitRequested());
}

}  // namespace

// The windowed game leaves the battle (its art, its music, its objects) out of the first screen: it is
// built once the player has consented, in its place in the tree, and plays as one built up front.
TEST(GameScene, ABattleLeftForLaterIsBuiltOnConsentAndPlays) {
    GameHarness::Options options;
    options.battleLater = true;
    BattleHarness battle(options);
    battle.boot();
    battle.frames(5);
    EXPECT_FALSE(battle.app().ui_game) << "the consent panel holds no battle";
    EXPECT_FALSE(battle.app().as_battle->clip);
    engine::GameObject& root = battle.scene().root();
    // Both start values make a failed search fail the test: a battle not found stays at
    // childCount(), beyond every index, and a canvas not found stays at 0, which no index is
    // below.
    size_t battleAt = root.childCount(), canvasAt = 0;
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (root.child(i)->name() == "ui_game") battleAt = i;
        if (root.child(i)->name() == "Canvas") canvasAt = i;
    }
    ASSERT_LT(battleAt, canvasAt) << "its place kept under the screens";
    // Until consent the place is held by an object without behaviours.
    EXPECT_EQ(root.child(battleAt)->behaviourCount(), 0u);

    App::set_has_agree(1);
    battle.frame();
    ASSERT_TRUE(battle.app().ui_game);
    // The battle is built into the object that held its place, so its index among the root's
    // children, and with it its order before the canvas, does not change.
    EXPECT_EQ(&battle.app().ui_game->gameObject(), root.child(battleAt));
    EXPECT_TRUE(battle.app().as_battle->clip);

    battle.startBattle();
    battle.frames(600);
    EXPECT_GT(battle.game().sp_layer->childCount(), 0u) << "enemies came";
    // Summed over all sources, since which skill lands a hit is of no interest here.
    int64_t dealt = 0;
    for (int source = 0; source < BattleTally::kSources; ++source)
        dealt += battle.game().tally.damage(source);
    EXPECT_GT(dealt, 0) << "and the hero's skills hit them";
}

// The window paints the first screen's pictures only before its first frame: a screen that shows the
// others, opened before they are packed, waits for them and opens with them in place.
TEST(GameScene, AScreenOpenedBeforeTheRestOfThePicturesIsPaintedOpensWithThem) {
    GameHarness::Options options;
    options.battleLater = true;
    options.artLater = true;
    GameHarness game(options);
    game.boot();  // one frame, after which the rest is being painted
    const std::shared_ptr<scene::ArtLibrary> art = game.later().painting;
    ASSERT_TRUE(art);
    ASSERT_TRUE(art->restStarted());
    const auto* res = game.find("ResManager")->getComponent<ResManager>();
    const engine::SpritePtr equip = res->res_equip.front();
    const engine::SpritePtr boss = art->gkBoss.front();
    EXPECT_TRUE(art->coverBackground->texture) << "the cover is shown at once";

    game.app().ui_main->show(false);
    EXPECT_TRUE(art->finished());
    EXPECT_TRUE(equip->texture) << "the menu's equipment icon is in place";
    EXPECT_TRUE(boss->texture) << "and the stage select's boss under it";
    EXPECT_EQ(equip, art->equipLarge.front());
}

TEST(GameScene, PicturesLeftForLaterArePackedInTheFramesAfterTheFirst) {
    GameHarness::Options options;
    options.battleLater = true;
    options.artLater = true;
    GameHarness game(options);
    game.boot();
    const std::shared_ptr<scene::ArtLibrary> art = game.later().painting;
    ASSERT_TRUE(art);
    // The painting runs on threads, whatever the frames do: wait for it as a slow phone's frames would.
    const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!art->restPainted() && std::chrono::steady_clock::now() < bound)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(art->finished()) << "not packed before a frame ends";
    game.frame();
    EXPECT_TRUE(art->finished()) << "handed over once painted, with no screen asking";
    EXPECT_TRUE(game.app().ui_cover->gameObject().activeSelf()) << "and the cover still shown";
}

namespace {

bool heard(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// The window makes its sounds after the first frame, when its sound device opens: the sources wait
// silent, the cover's music asked for meanwhile starts once the clips are made, and the battle's music
// comes with the battle, even when the player consents before the sounds are made.
TEST(GameScene, TheMusicAskedForBeforeTheSoundsAreMadeStartsWhenTheyAre) {
    for (const bool consentAtOnce : {false, true}) {
        GameHarness::Options options;
        options.battleLater = true;
        GameHarness game(options);
        game.boot();  // the first frame: the sounds' synthesis starts after it
        App& app = game.app();
        EXPECT_FALSE(heard(game.audio.lines(), "make menu")) << "nothing made before the first frame";
        ASSERT_TRUE(app.as_main->awaitsClip());
        app.ui_cover->show();  // the cover asks for its music
        EXPECT_TRUE(app.as_main->isPlaying());
        if (consentAtOnce) {
            App::set_has_agree(1);
            game.frame();  // builds the battle, which takes the sounds as they are made
        } else {
            const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (app.as_main->awaitsClip() && std::chrono::steady_clock::now() < bound)
                game.frame();
        }
        EXPECT_FALSE(app.as_main->awaitsClip()) << consentAtOnce;
        EXPECT_TRUE(app.as_main->clip && app.as_dead->clip && app.as_get_money->clip) << consentAtOnce;
        EXPECT_TRUE(heard(game.audio.lines(), "play menu loop volume 0.7")) << consentAtOnce;
        EXPECT_TRUE(app.as_main->isPlaying());
        EXPECT_EQ(app.as_battle->awaitsClip(), !consentAtOnce);
        if (!consentAtOnce) continue;
        app.as_main->stop();
        app.as_battle->play();
        EXPECT_TRUE(heard(game.audio.lines(), "play battle loop volume 0.7"));
    }
}
