#include "battle/UI_Game.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "combat/Efx.h"
#include "combat/EnemyGame.h"
#include "core/App.h"
#include "core/BattleTable.h"
#include "core/CsvCell.h"
#include "core/CsvManager.h"
#include "core/EnemyTable.h"
#include "core/StageTable.h"
#include "core/StepTimer.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

namespace {

// A kind's template by its slot; the slot is worked out from table rows, so a wrong one stops a
// debug build here rather than reading past the templates.
template <class Slots>
const typename Slots::value_type& at(const Slots& slots, int slot) {
    assert(slot >= 0 && static_cast<size_t>(slot) < slots.size());
    return slots[static_cast<size_t>(slot)];
}

constexpr int kSecondsPerStep = 60;
constexpr int kDebugGameTime = 2;
constexpr int kKindTwo = 2;
constexpr int kStagesPerEndlessKind = 3;  // an endless kind takes the look of one of the first three stages
// The endless battle's step s (from 0): stream 0 brings kEndlessKindZero (s + 1) enemies of kind 0
// and kEndlessKindOne (s + 1) of kind 1 in bursts of s + 1, stream 1 min(s + 1, kEndlessMaxKindTwo) of
// kind 2, one at a time; enemies are kEndlessStrength s times as strong (from step 1), and a big wave
// of kEndlessBigBo comes every kEndlessBigBoEvery steps.
constexpr int kEndlessKindZero = 50;
constexpr int kEndlessMaxKindTwo = 20;
constexpr int kEndlessBigBoEvery = 3;  // steps, a minute each
constexpr int kEndlessKindOne = 10;
constexpr int kEndlessBurstGap = 1;    // seconds
constexpr int kEndlessKindTwoGap = 3;  // seconds
constexpr float kEndlessStrength = 1.5f;
constexpr const char* kEndlessBigBo = "120";
constexpr int kBigBoBurst = 10;
constexpr float kBigBoBurstGap = 0.1f;  // seconds
constexpr float kBigBoShownY = -70.0f;
constexpr float kBigBoHiddenY = -586.0f;
constexpr float kBigBoMove = 0.2f;  // seconds
constexpr float kBigBoHold = 1.0f;  // seconds
constexpr engine::Vec3 kBossBirthScale{3.0f, 3.0f, 1.0f};

}  // namespace

// The result indexes both enemy_data and battle_data, and the clamp keeps it within the battle
// tables whatever the stage and stars give.
int UI_Game::stageTableIndex() const {
    const int stage = App::game_fight_index;
    const int table = StageTable::number(stage, App::getSmallGkStar(stage));
    // The stage comes from the stage select and the stars from the store: guarded in every build.
    return std::clamp(table, 0, static_cast<int>(CsvManager::kBattleTables) - 1);
}

void UI_Game::loadEnemyData() {
    assert(CsvManager::Instance() && "a battle opens under the session's tables");
    CsvManager& csv = *CsvManager::Instance();
    const CsvTable::Columns& table =
        csv.enemy_data[isEndless() ? StageTable::kEndlessEnemyTable : stageTableIndex()];
    enemyDataList.clear();
    const int rows = static_cast<int>(csv.column(table, EnemyTable::kNameColumn).size());
    for (int r = 0; r < rows; ++r) {
        EnemyData data;
        data.en_hp = csv.cellInt(table, EnemyTable::kEnHpColumn, r);
        data.en_atk = csv.cellInt(table, EnemyTable::kEnAtkColumn, r);
        data.speed_min = csv.cellFloat(table, EnemyTable::kSpeedMinColumn, r);
        data.speed_max = csv.cellFloat(table, EnemyTable::kSpeedMaxColumn, r);
        enemyDataList.push_back(data);
    }
}

void UI_Game::dealBattleData(bool is_init) {
    assert(CsvManager::Instance() && "a battle opens under the session's tables");
    CsvManager& csv = *CsvManager::Instance();
    const CsvTable::Columns& table = csv.battle_data[stageTableIndex()];
    using Row = BattleTable::Row;
    const int c = BattleTable::column(game_battle_step);
    battleData.add_num0 = csv.cell(table, c, Row::kAddNum0);
    battleData.add_num1 = csv.cellInt(table, c, Row::kAddNum1);
    battleData.hp_bs = csv.cellFloat(table, c, Row::kHpBs);
    battleData.atk_bs = csv.cellFloat(table, c, Row::kAtkBs);
    battleData.add_time0 = csv.cell(table, c, Row::kAddTime0);
    battleData.add_time1 = csv.cell(table, c, Row::kAddTime1);
    battleData.big_bo_num = csv.cell(table, c, Row::kBigBoNum);
    resetStreams();
    if (!is_init) return;
    max_step_count = BattleTable::minutes(static_cast<int>(table.size()));
    GameTime = kSecondsPerStep * max_step_count;
    if (App::Instance()->is_debug) GameTime = kDebugGameTime;
}

// Step 3, for example, gives "200|40" for the mixed stream in bursts of 4 each second, 4 enemies
// of kind 2, strength 4.5 and a big wave. The mixed total is 60 (s + 1) in bursts of s + 1, so it
// takes about 60 bursts, a minute, at every step.
void UI_Game::dealBattleData_wujin(bool is_init) {
    const int s = game_battle_step;
    battleData.add_num0 =
        std::to_string(kEndlessKindZero * (s + 1)) + "|" + std::to_string(kEndlessKindOne * (s + 1));
    battleData.add_num1 = std::min(s + 1, kEndlessMaxKindTwo);
    const float strength = kEndlessStrength * static_cast<float>(s);
    // Step 0 would give strength 0, and enemies born without life or attack, so it counts as 1.
    // Step 1 already gives 1.5.
    battleData.hp_bs = strength == 0.0f ? 1.0f : strength;
    battleData.atk_bs = battleData.hp_bs;
    battleData.add_time0 = std::to_string(kEndlessBurstGap) + "|" + std::to_string(s + 1);
    battleData.add_time1 = std::to_string(kEndlessKindTwoGap) + "|1";
    // The first test is needed because 0 % 3 is 0 too, which would open the battle with a big
    // wave. "x" is the mark for no wave that dealBigBo looks for.
    battleData.big_bo_num = s >= 1 && s % kEndlessBigBoEvery == 0 ? kEndlessBigBo : "x";
    resetStreams();
    if (!is_init) return;
    GameTime = 0;
    max_step_count = kEndlessSteps;
}

void UI_Game::resetStreams() {
    counter_add_enemy0 = 0.0f;
    counter_add_enemy1 = 0.0f;
    add_enemy_count0 = 0;
    add_enemy_count1 = 0;
}

// Both streams advance by the fixed step length, so their intervals hold only if this is called
// once per fixed step.
void UI_Game::CreateEnemy() {
    const float dt = engine::Time::kFixedDeltaTime;
    createMixed(dt);
    createKindTwo(dt);
}

void UI_Game::createMixed(float dt) {
    const int n = battleData.mixedCount();
    if (n == 0 || add_enemy_count0 >= n) return;
    const int interval = battleData.getAddEnemyTime0(0);
    const int burst = battleData.getAddEnemyTime0(1);
    if (!StepTimer::tick(counter_add_enemy0, dt, static_cast<float>(interval))) return;
    for (int i = 0; i < burst && add_enemy_count0 < n; ++i) {
        const engine::Vec3 at = getRandomPosition();
        // A birth the full crowd would skip draws no kind: at a late endless minute that is thousands
        // of numbers an enemy.
        if (!isCrowdFull()) {
            // Every enemy draws its kind from a fresh shuffle, so the counts set the proportion.
            bear(battleData.addEnemyNum0At(add_enemy_count0, mixed_scratch_), at);
        }
        ++add_enemy_count0;
    }
}

void UI_Game::createKindTwo(float dt) {
    const int total = battleData.getAddEnemyNum1();
    if (total <= 0 || add_enemy_count1 >= total) return;
    const int interval = battleData.getAddEnemyTime1(0);
    const int burst = battleData.getAddEnemyTime1(1);
    if (!StepTimer::tick(counter_add_enemy1, dt, static_cast<float>(interval))) return;
    // The count is tested only before a burst: the last burst always completes.
    for (int i = 0; i < burst; ++i) {
        // With a total of 5 and bursts of 2, the third burst still starts at 4 and leaves 6
        // enemies.
        addEnemyBorn(kKindTwo, getRandomPosition());
        ++add_enemy_count1;
    }
}

// The three points span a rectangle: point 1 is the shared corner, point 0 gives the other x and
// point 2 the other y. All three must be set.
engine::Vec3 UI_Game::getRandomPosition() const {
    const engine::Vec3 a = add_point[0]->position();
    const engine::Vec3 b = add_point[1]->position();
    const engine::Vec3 c = add_point[2]->position();
    const float x = engine::Random::range(a.x, b.x);
    const float y = engine::Random::range(c.y, b.y);
    return {x, y, 0.0f};
}

bool UI_Game::isCrowdFull() const {
    return isEndless() && liveEnemies() >= kMostAliveEndless;
}

void UI_Game::addEnemyBorn(int index, engine::Vec3 pos) {
    if (index < kBossBase && isCrowdFull()) return;
    bear(index, pos);
}

void UI_Game::bear(int index, engine::Vec3 pos) {
    if (onEnemyBorn) onEnemyBorn(index, in_big_wave_);
    engine::GameObject* born = spawn(*efx_born, *hun_layer, pos);
    Efx* efx = born->getComponent<Efx>();
    efx->init();
    efx->born_index = index;
    if (index >= kBossBase) born->setLocalScale(kBossBirthScale);
}

void UI_Game::addGameEnemy(int index, engine::Vec3 pos) {
    const bool boss = index >= kBossBase;
    int slot = index - kBossBase;
    if (!boss) {
        const int stage =
            isEndless() ? engine::Random::range(0, kStagesPerEndlessKind) : App::game_fight_index;
        slot = index + StageTable::kKindsPerStage * stage;
    }
    const engine::Ref<engine::GameObject>& made = boss ? at(sp_boss, slot) : at(sp_enemy, slot);
    assert(made && "every enemy kind's template is made with the battle's scene");
    const engine::GameObject& tmpl = *made;
    EnemyGame* enemy = spawn(tmpl, *sp_layer, pos)->getComponent<EnemyGame>();
    enemy->enemy_data_index = boss ? EnemyTable::kBossRow : index;
    enemy->init();
}

void UI_Game::dealBigBo() {
    if (battleData.big_bo_num == "x") return;
    // Only full bursts of ten come: "120" gives 12, and so would "125". A text that is no number
    // counts as 0.
    const int size = CsvCell::toInt(battleData.big_bo_num).value_or(0);
    for (int b = 0; b < size / kBigBoBurst; ++b)
        startSequence(AddBigBo(b));
    startSequence(showBigBo());
}

engine::Sequence UI_Game::AddBigBo(int index) {
    // The bursts are all started together and space themselves out here: burst 0 comes at once,
    // burst 11 after 1.1 seconds.
    co_await engine::WaitForSeconds{static_cast<float>(index) * kBigBoBurstGap};
    // The flag tells onEnemyBorn that these births belong to the big wave. Nothing is awaited
    // until it is cleared again, so no birth from the ordinary streams can be reported under it.
    in_big_wave_ = true;
    for (int i = 0; i < kBigBoBurst; ++i) {
        const int kind = engine::Random::range(0, 2);
        addEnemyBorn(kind, getRandomPosition());
    }
    in_big_wave_ = false;
    co_await engine::WaitForEndOfFrame{};
}

engine::Sequence UI_Game::showBigBo() {
    img_big_bo->setActive(true);
    engine::TweenHandle in = scene().tweens().localMoveY(*img_big_bo, kBigBoShownY, kBigBoMove);
    while (in.isPlaying())
        co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{kBigBoHold};
    engine::TweenHandle out = scene().tweens().localMoveY(*img_big_bo, kBigBoHiddenY, kBigBoMove);
    while (out.isPlaying())
        co_await engine::WaitForEndOfFrame{};
    // Waits for the slide out to end, or the banner would vanish while still in view.
    img_big_bo->setActive(false);
}
