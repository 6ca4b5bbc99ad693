/*
 * Opens a battle and drives it from the physics step. show() zeroes the counters, loads the
 * battle's data, empties the layers and redraws the HUD; each physicsStep() then moves the walls
 * and ticks the magnet, the clock, the spawning and the result delay. The outcome is held in
 * game_is_win: None while fighting, Win or Lose while counter_win runs, Count once the result has
 * been passed on. Battle objects reach this hub through the faces bound in awake().
 */
#include "battle/UI_Game.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "battle/ImgMap.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/ScreenFlow.h"
#include "core/StepTimer.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skills/SkillManager.h"
#include "skills/UI_LevelUp.h"

namespace {

constexpr float kLensSize = 7.0f;
constexpr float kMagnetInterval = 60.0f;  // seconds
constexpr float kClockTick = 1.0f;
constexpr float kBattleStep = 60.0f;
constexpr float kResultDelay = 1.0f;
constexpr int kEndlessBossMinutes = 4;  // one boss at the end of each of the first minutes
constexpr int kBossCount = 4;
constexpr engine::Vec3 kBigBoHidden{424.0f, -586.0f, 0.0f};

// Viewport points of the left, right, top and bottom screen edges' centres.
constexpr engine::Vec2 kWallViewport[] = {{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 1.0f}, {0.5f, 0.0f}};

}  // namespace

bool UI_Game::isEndless() const {
    return App::game_fight_index >= kEndlessFight;
}

// An enemy asked to go may still be among the layer's children, so the request is tested as well
// as the tag.
int UI_Game::liveEnemies() const {
    if (!sp_layer) return 0;
    int live = 0;
    for (const engine::GameObject* child : sp_layer->children())
        if (child->compareTag("game_enemy") && !child->isDestroyRequested()) ++live;
    return live;
}

void UI_Game::awake() {
    SingletonBehaviour<UI_Game>::awake();
    if (Instance() != this) return;  // a duplicate, on its way out
    // The faces are bound after the duplicate test, so a second hub cannot take them over and
    // leave them pointing at an object that is going away.
    HubFace<HeroSight>::bindInstance(*this, *this);
    HubFace<Spawner>::bindInstance(*this, *this);
    HubFace<SkillSpawner>::bindInstance(*this, *this);
    HubFace<NumberBoard>::bindInstance(*this, *this);
    HubFace<TallyKeeper>::bindInstance(*this, *this);
    HubFace<BattleState>::bindInstance(*this, *this);
}

SpRole* UI_Game::hero() {
    return sp_role.get();
}

engine::GameObject* UI_Game::addEnemyToward(engine::Vec3 pos) {
    if (!enemy_toward || !hun_layer) return nullptr;
    return spawn(*enemy_toward, *hun_layer, pos);
}

engine::GameObject* UI_Game::addBossArea(engine::Vec3 pos) {
    if (!boss1_layer || !hun_layer) return nullptr;
    return spawn(*boss1_layer, *hun_layer, pos);
}

// The parent is the hero himself rather than a layer, so the offset is relative to him and the
// effect moves with him.
engine::GameObject* UI_Game::addRoleHit(engine::GameObject& hero, engine::Vec3 offset) {
    if (!role_hit) return nullptr;
    return spawn(*role_hit, hero, offset);
}

// Starts the delay instead of ending the battle: stepResult() acts on the loss once counter_win
// has run its second. Until then dealWin() can still turn it into a win.
void UI_Game::loseBattle() {
    game_is_win = WinType::Lose;
    counter_win = 0.0f;
}

void UI_Game::bossDied() {
    if (img_boss_hp) img_boss_hp->setActive(false);
    boss_is_dead = 1;
}

void UI_Game::closeLevelUp() {
    if (ui_levelup) ui_levelup->closeUI();
}

const engine::Camera* UI_Game::battleCamera() const {
    return main_camera.get();
}

void UI_Game::show() {
    boss_is_dead = 0;
    tally.reset();
    loadEnemyData();
    gameObject().setActive(true);
    setUpCamera();
    assert(SkillManager::Instance() && "a battle opens under the session's skills");
    SkillManager::Instance()->initGame();
    counter_step_time = 0.0f;
    game_battle_step = 0;
    counter_game = 0.0f;
    drop_time = 0.0f;
    // Replaced whole, so that no value of the last battle's step is left when the first step is
    // loaded below.
    battleData = BattleData{};
    if (isEndless())
        dealBattleData_wujin(true);
    else
        dealBattleData(true);
    App::game_del_hp = 0;
    App::game_get_money = 0;
    // The fractions are cleared with the coins, or part of a coin earned in the last battle would
    // count towards this one.
    game_money_fraction = 0.0;
    game_exp_fraction = 0.0;
    App::game_result = App::Result_type::Count;
    img_boss_hp->setActive(false);
    ui_levelup->gameObject().setActive(false);
    cleanGame();
    sp_role->init();
    game_is_win = WinType::None;
    counter_win = 0.0f;

    App* app = App::Instance();
    app->as_main->stop();
    if (App::is_sound() == 1) app->as_battle->play();
    app->flow().openTutorial(App::first_game() == 0);
    App::is_boss_battle = false;

    // Comes after the hero's init and the zeroed counters, because the life bar and the coin text
    // are drawn from them.
    resetHud();
    scene().services().app->log("game_fight_index = " + std::to_string(App::game_fight_index));
}

void UI_Game::setUpCamera() {
    engine::FollowCamera& camera = *App::Instance()->cv_camera;
    camera.orthographicSize = kLensSize;
    camera.follow = &sp_role->gameObject();
    camera.boundingShape = game_bg->getComponent<engine::PolygonCollider2D>();
    // Each stage shows its own ground.
    if (ImgMap* map = game_bg->getComponent<ImgMap>()) map->init();
}

void UI_Game::resetHud() {
    dealExp(0, 0);
    dealUI();
    // The clock of the last battle may have been hidden at zero, so it is shown again first; an
    // endless battle then hides it.
    img_time->setActive(true);
    // Written here directly, since shown_time_ still holds the last battle's value and stepClock()
    // rewrites the text only on a difference.
    txt_time->text = TimeToString(static_cast<float>(GameTime));
    if (isEndless()) img_time->setActive(false);
    img_big_bo->setLocalPosition(kBigBoHidden);
    img_big_bo->setActive(false);
}

void UI_Game::physicsStep() {
    const float dt = engine::Time::kFixedDeltaTime;
    if (game_is_win == WinType::None) tally.addBattleStep();  // not the delay after the result
    dealMoveWide();
    stepMagnet(dt);
    stepClock(dt);
    if (!App::Instance()->is_debug) stepSpawning(dt);
    stepResult(dt);
}

void UI_Game::stepMagnet(float dt) {
    if (StepTimer::tick(drop_time, dt, kMagnetInterval))
        addItem(getRandomPosition(), SpItem::ItemType::Magnet);
}

void UI_Game::stepClock(float dt) {
    if (isEndless() || GameTime <= 0) return;
    if (StepTimer::tick(counter_game, dt, kClockTick)) {
        --GameTime;
        // Reached once per countdown: with GameTime at 0 the guard above turns later steps away,
        // so the boss is born a single time. Stage 2 asks for index 52.
        if (GameTime == 0) {
            img_time->setActive(false);
            const engine::Vec3 at = getRandomPosition();
            // Only the four stages have a boss of their own.
            if (App::game_fight_index >= 0 && App::game_fight_index < kBossCount)
                addEnemyBorn(kBossBase + App::game_fight_index, at);
        }
    }
    // The text changes once a second; building it every step would cost a string each time.
    if (GameTime == shown_time_) return;
    shown_time_ = GameTime;
    txt_time->text = TimeToString(static_cast<float>(GameTime));
}

// The cached place holds while both the step number and his local position are unchanged, so a
// move within a step is noticed too. A shift of his parent within the same step is not. The first
// call reads afresh, as hero_seen_step_ starts at UINT64_MAX.
engine::Vec3 UI_Game::heroPosition() {
    const engine::GameObject& hero = sp_role->gameObject();
    const uint64_t step = scene().time().physicsStepCount();
    if (step == hero_seen_step_ && hero.localPosition() == hero_seen_local_) return hero_position_;
    hero_seen_step_ = step;
    hero_seen_local_ = hero.localPosition();
    hero_position_ = hero.position();
    return hero_position_;
}

void UI_Game::stepSpawning(float dt) {
    if (isEndless()) {
        CreateEnemy();
        if (StepTimer::tick(counter_step_time, dt, kBattleStep)) stepEndlessMinute();
        return;
    }
    if (game_battle_step >= max_step_count) return;
    CreateEnemy();
    if (!StepTimer::tick(counter_step_time, dt, kBattleStep)) return;
    // With max_step_count at 5, the first four ticks load steps 1 to 4, each with its big wave.
    // The fifth brings the count to 5, loads nothing and ends the births; dealWin() tests for
    // exactly that value, so the count must stop there.
    ++game_battle_step;
    if (game_battle_step > max_step_count - 1) return;  // the last minute has no column of its own
    dealBattleData(false);
    dealBigBo();
}

void UI_Game::stepEndlessMinute() {
    ++game_battle_step;
    dealBattleData_wujin(false);
    dealBigBo();
    // The step was raised just above, so bosses come with steps 1 to 4 and step 5 onwards brings
    // none.
    if (game_battle_step < 1 || game_battle_step > kEndlessBossMinutes) return;
    // The upper bound is exclusive: the index is 50 to 53, drawn anew each time, so a boss can
    // repeat.
    const int boss = kBossBase + engine::Random::range(0, kBossCount);
    addEnemyBorn(boss, getRandomPosition());
}

void UI_Game::stepResult(float dt) {
    if (game_is_win == WinType::Win) {
        if (!StepTimer::tick(counter_win, dt, kResultDelay)) return;
        // Set before the result is passed on, so that the next physics step finds neither Win nor
        // Lose and does not report it again.
        game_is_win = WinType::Count;
        App::Instance()->resultGame(App::Result_type::Win);
        return;
    }
    if (game_is_win != WinType::Lose || !StepTimer::tick(counter_win, dt, kResultDelay)) return;
    game_is_win = WinType::Count;
    // The revive offer needs ads to be in use and can_relive still at 0; otherwise the loss is
    // final. The state stays at Count while the offer is open, until roleRelive() sets it back to
    // None.
    if (!App::is_no_ads && sp_role->can_relive == 0)
        App::Instance()->ui_relive->show();
    else
        App::Instance()->resultGame(App::Result_type::Lose);
}

// Each layer is emptied by its own list of tags, so a child with another tag survives into the
// next battle. A new kind of spawned object needs its tag added under the layer it is spawned in.
void UI_Game::cleanGame() {
    destroyTagged(*sp_layer, {"efx", "game_enemy", "js_hand"});
    destroyTagged(*bullet_layer, {"bullet"});
    destroyTagged(*hun_layer, {"item", "jianshu", "efx", "fuzhou", "js_hand", "toward"});
    ground_cap_.reset();
    destroyTagged(*num_layer, {"num"});
    for (engine::GameObject* icon : skill_content->children())
        if (icon->activeSelf()) icon->destroy();
    boss1_layer->setActive(false);
}

void UI_Game::destroyTagged(engine::GameObject& layer, std::initializer_list<std::string_view> tags) {
    for (engine::GameObject* child : layer.children())
        if (std::find(tags.begin(), tags.end(), child->tag()) != tags.end()) child->destroy();
}

void UI_Game::dealUI() {
    // Life is kept as damage taken, so raising the maximum raises the life left as well. With a
    // maximum of 100 and 30 lost, the text reads "70/ 100" and the bar is filled to 0.7.
    const int life = App::base_hp_add - App::game_del_hp;
    txt_get_hun->text = std::to_string(App::game_get_money);
    txt_role_hp->text = std::to_string(life) + "/ " + std::to_string(App::base_hp_add);
    // No maximum yet (before the hero's first init) reads as an empty bar rather than NaN.
    img_hp->fillAmount =
        App::base_hp_add > 0 ? static_cast<float>(life) / static_cast<float>(App::base_hp_add) : 0.0f;
}

std::string UI_Game::TimeToString(float time) {
    return App::TimeToMS(time);
}

// The walls are placed again each step because the camera follows the hero. Wall i takes entry i
// of kWallViewport, so both arrays must keep the order left, right, top, bottom.
void UI_Game::dealMoveWide() {
    for (size_t i = 0; i < bullet_move_wide.size(); ++i) {
        const engine::Vec2 at = main_camera->viewportToWorld(kWallViewport[i]);
        bullet_move_wide[i]->setPosition({at.x, at.y, 0.0f});
    }
}

// Refused once the battle is decided, so the pause screen cannot open over the result delay or the
// revive offer.
void UI_Game::btnPause() {
    if (game_is_win != WinType::None) return;
    App::Instance()->ui_pause->show();
}

void UI_Game::roleRelive() {
    game_is_win = WinType::None;
    App::game_del_hp = 0;
    dealUI();
}

engine::GameObject* UI_Game::spawn(const engine::GameObject& tmpl, engine::GameObject& layer,
                                   engine::Vec3 pos, float rotation) {
    // The layer's transform turns the relative place into a world one: under an unscaled,
    // unrotated layer at (10, 0), a `pos` of (2, 1) lands at (12, 1). The layer's rotation is
    // added to the copy's own.
    return scene().instantiate(tmpl, &layer, layer.transformPoint(pos), layer.rotation() + rotation);
}
