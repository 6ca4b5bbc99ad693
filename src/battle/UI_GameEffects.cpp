/*
 * Makes what a hit or a death leaves behind (numbers, effects, loot, bombs, hands) and decides
 * when a stage is won. The makers share one pattern: test template and layer, spawn the copy, then
 * initialise its component, giving up quietly if something is missing. addDead() counts the kill
 * and drops the loot, while dealWin() reads the step count, the boss flag and the enemy layer and
 * sets the state that stepResult() later acts on.
 */
#include "battle/UI_Game.h"
#include "combat/Efx.h"
#include "combat/EfxDanBomb.h"
#include "combat/EnemyGame.h"
#include "combat/ShowJsHand.h"
#include "combat/SpJsHand.h"
#include "combat/SpNum.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kNumberRaise = 0.5f;  // world units above the hit
constexpr float kNumberScale = 1.3f;
constexpr float kDeadRaise = 0.4f;
constexpr int kHandMarkers = 8;
constexpr int kBookChance = 50;  // percent, for an elite

// Enemies already asked to go are passed over, so one still listed after its death does not hold
// back the win.
bool hasLiveEnemy(const engine::GameObject& layer) {
    for (const engine::GameObject* child : layer.children())
        if (child->compareTag("game_enemy") && !child->isDestroyRequested()) return true;
    return false;
}

void destroyBullets(const engine::GameObject& layer) {
    for (engine::GameObject* child : layer.children())
        if (child->compareTag("bullet")) child->destroy();
}

// A number copied from `tmpl` half a unit above the hit, rising from there.
void spawnNumber(UI_Game& game, const engine::GameObject* tmpl, engine::Vec3 pos, int t_num, int type) {
    if (!tmpl || !game.num_layer) return;
    engine::GameObject* copy = game.spawn(*tmpl, *game.num_layer, {pos.x, pos.y + kNumberRaise, pos.z});
    if (!copy) return;
    if (SpNum* num = copy->getComponent<SpNum>()) num->init(t_num, type);
    // Set after init(), so this scale stands whatever init() did to it.
    copy->setLocalScale({kNumberScale, kNumberScale, 1.0f});
}

void spawnDeathEffect(UI_Game& game, engine::Vec3 at, float t_scale) {
    if (!game.efx_dead || !game.sp_layer) return;
    engine::GameObject* efx = game.spawn(*game.efx_dead, *game.sp_layer, {at.x, at.y + kDeadRaise, at.z});
    if (!efx) return;
    if (Efx* e = efx->getComponent<Efx>()) e->init();
    efx->setLocalScale({t_scale, t_scale, 1.0f});
}

// An elite leaves the larger experience orb and, on draws 0 to 49, a book; others leave the small
// orb. The coin has a draw of its own, so it can fall beside either.
void dropLoot(UI_Game& game, engine::Vec3 at, bool elite) {
    if (elite) {
        game.addItem(at, SpItem::ItemType::Exp10);
        if (engine::Random::range(0, 100) < kBookChance) game.addItem(at, SpItem::ItemType::Book);
    } else {
        game.addItem(at, SpItem::ItemType::Exp1);
    }
    if (UI_Game::dropsCoin(engine::Random::range(0, 100))) game.addItem(at, SpItem::ItemType::Money1);
}

}  // namespace

void UI_Game::addGameNum(engine::Vec3 pos, int t_num, int type) {
    spawnNumber(*this, sp_game_num, pos, t_num, type);
}

void UI_Game::addGameBigNum(engine::Vec3 pos, int t_num) {
    spawnNumber(*this, sp_game_big_num, pos, t_num, SpNum::Type::kHeavy);
}

void UI_Game::addDead(EnemyGame& t_sp, float t_scale) {
    // The place is read once, so the effect and the loot start from the same point.
    const engine::Vec3 at = t_sp.gameObject().position();
    spawnDeathEffect(*this, at, t_scale);
    kill_enemy_num += 1;
    dropLoot(*this, at, t_sp.is_jing_ying);
    App* app = App::Instance();
    if (app && app->as_dead && App::is_sound() == 1) app->as_dead->play();
}

bool UI_Game::dropsCoin(int draw) {
    // Each unit of base_drop_add is worth ten percent: at 1.5 the draws 0 to 14 pass, fifteen in a
    // hundred. At 0 no draw passes, and from 10 upwards all do.
    return App::base_drop_add * 10.0f > static_cast<float>(draw);
}

void UI_Game::addDanBomb(engine::Vec3 pos, int t_atk, float t_scale, int source) {
    if (!efx_dan_bomb || !sp_layer) return;
    engine::GameObject* copy = spawn(*efx_dan_bomb, *sp_layer, pos);
    if (!copy) return;
    if (EfxDanBomb* bomb = copy->getComponent<EfxDanBomb>()) {
        bomb->init();
        bomb->bomb_atk = t_atk;
        // The source travels with the bomb so that its damage can be credited to the right line of
        // the tally; callers that name none get kBomb.
        bomb->hit_source = source;
    }
    const float scale = t_scale * EfxDanBomb::kScalePerArgument;
    copy->setLocalScale({scale, scale, 1.0f});
}

void UI_Game::addShowJsHand(int t_atk) {
    if (!show_js_hand || !hun_layer || !add_point[0] || !add_point[1] || !add_point[2]) return;
    const engine::Vec3 p0 = add_point[0]->position();
    const engine::Vec3 p1 = add_point[1]->position();
    const engine::Vec3 p2 = add_point[2]->position();
    for (int i = 0; i < kHandMarkers; ++i) {
        // The three points span a rectangle: the first gives the left side, the second the right
        // side and the top, the third the bottom. All are needed, hence the test above.
        const float x = engine::Random::range(p0.x, p1.x);
        const float y = engine::Random::range(p2.y, p1.y);
        engine::GameObject* marker = spawn(*show_js_hand, *hun_layer, {x, y, 0.0f});
        if (!marker) continue;
        if (ShowJsHand* show = marker->getComponent<ShowJsHand>()) show->init(t_atk);
    }
}

void UI_Game::addSpsHand(engine::Vec3 pos, int t_atk) {
    if (!sp_js_hand || !sp_layer) return;
    engine::GameObject* copy = spawn(*sp_js_hand, *sp_layer, pos);
    if (!copy) return;
    if (SpJsHand* hand = copy->getComponent<SpJsHand>()) hand->init(t_atk);
}

void UI_Game::dealBossHp(EnemyGame& boss) {
    if (img_boss_hp) img_boss_hp->setActive(true);
    if (game_boss_hp)
        game_boss_hp->fillAmount = static_cast<float>(boss.enemy_hp) / static_cast<float>(boss.enemy_max_hp);
}

void UI_Game::addJiaxueNum() {
    // Life is the maximum less the damage taken, so zeroing the damage heals fully; the HUD is
    // redrawn before the hero shows his effect.
    App::game_del_hp = 0;
    dealUI();
    if (sp_role) sp_role->makeJiaxue();
}

// Needs three things at once: the schedule run out, the boss dead and no live enemy left.
// Whichever comes last, the method has to be called after it for the win to be noticed.
void UI_Game::dealWin() {
    if (isEndless()) return;
    // The development switch skips the schedule altogether, so its battles are won by the boss alone.
    const bool scheduleOver = game_battle_step == max_step_count || App::Instance()->is_debug;
    if (!scheduleOver) return;
    if (boss_is_dead != 1) return;
    if (sp_layer && hasLiveEnemy(*sp_layer)) return;
    dealPullItem();
    // A pending loss may have used up part of the delay, so it starts again and the win gets its
    // full second.
    counter_win = 0.0f;
    // A loss still pending is overruled on purpose.
    game_is_win = WinType::Win;
    // Shots in flight are removed so that they do not go on hitting during the delay.
    if (bullet_layer) destroyBullets(*bullet_layer);
}

void UI_Game::gameRelive(bool is_success) {
    if (!is_success) {
        // The loss is reported at once, since stepResult() already waited out the delay before
        // making the offer.
        App::Instance()->resultGame(App::Result_type::Lose);
        return;
    }
    // Time is put back to normal speed before the hero is revived, so that what follows runs at
    // the usual pace.
    scene().time().setTimeScale(1.0f);
    sp_role->makeRelive();
}
