#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleData.h"
#include "battle/GroundCap.h"
#include "battle/SpItem.h"
#include "combat/BattleState.h"
#include "combat/BattleTally.h"
#include "combat/EnemyData.h"
#include "combat/HeroSight.h"
#include "combat/NumberBoard.h"
#include "combat/SkillSpawner.h"
#include "combat/Spawner.h"
#include "combat/TallyKeeper.h"
#include "core/SingletonBehaviour.h"
#include "core/StageTable.h"
#include "engine/Math.h"
#include "engine/Sequence.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class EnemyGame;
class SkillAll;
class SpRole;
class UI_LevelUp;

// The battle screen and director: opens a battle, runs its loop in the physics step (walls, magnet,
// stage clock and boss, spawning and battle steps, the delay after a win or a fall) and is the hub
// through which every battle object spawns enemies, items, projectiles, numbers and effects. Every
// spawned object is a copy of one of its templates under one of its four layers.
//
// The operations are split by subject over UI_Game.cpp (opening, loop, HUD, cleaning),
// UI_GameWaves.cpp (battle steps and spawning), UI_GameDrops.cpp (items and experience),
// UI_GameAttacks.cpp (enemy projectiles), UI_GameEffects.cpp (numbers, deaths, bomb, hands, win),
// UI_GameSkills.cpp (the hero's projectile skills and the skill bar), UI_GameSkillsNear.cpp (the
// skills that act round the hero: bombs, strikes, invincibility) and UI_GameOrbs.cpp (the roaming
// orbs of attack skills 6 and 9). The battle's objects reach it through its faces (HeroSight, Spawner,
// SkillSpawner, NumberBoard, TallyKeeper, BattleState), never through this header.
class UI_Game final : public engine::BehaviourOf<UI_Game, SingletonBehaviour<UI_Game>>,
                      public HeroSight,
                      public Spawner,
                      public SkillSpawner,
                      public NumberBoard,
                      public TallyKeeper,
                      public BattleState {
public:
    using SingletonBehaviour<UI_Game>::Instance;
    using WinType = BattleState::WinType;
    static constexpr int kEndlessFight = 100;  // game_fight_index from here on is an endless battle
    static constexpr int kBossBase = 50;       // addEnemyBorn index of boss 0
    static constexpr int kEndlessSteps = 9999999;
    // An endless crowd grows no further: past this many live enemies the waves' births are skipped
    // and the battle grows harder by the minutes' life and attack alone, so that a long run keeps
    // its memory and its step time.
    static constexpr int kMostAliveEndless = 1000;

    // Scene.
    engine::Ref<engine::Camera> main_camera;
    engine::Ref<engine::GameObject> game_bg;  // carries the follow camera's confining polygon
    engine::Ref<engine::GameObject> sp_layer;
    engine::Ref<engine::GameObject> bullet_layer;
    engine::Ref<engine::GameObject> num_layer;
    engine::Ref<engine::GameObject> hun_layer;
    engine::Ref<SpRole> sp_role;
    std::array<engine::Ref<engine::GameObject>, 4> bullet_move_wide;  // left, right, top, bottom
    std::array<engine::Ref<engine::GameObject>, 3> add_point;
    engine::Ref<engine::Text> txt_get_hun;
    engine::Ref<engine::Text> txt_role_hp;
    engine::Ref<engine::Image> img_hp;
    engine::Ref<engine::Text> txt_time;
    engine::Ref<engine::GameObject> img_time;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::Image> img_exp;
    engine::Ref<engine::GameObject> img_boss_hp;
    engine::Ref<engine::Image> game_boss_hp;
    engine::Ref<engine::GameObject> img_big_bo;

    // The loop.
    WinType game_is_win = WinType::None;
    float counter_win = 0.0f;
    float counter_step_time = 0.0f;
    int GameTime = 0;
    float counter_game = 0.0f;
    float drop_time = 0.0f;
    float counter_add_enemy0 = 0.0f;
    float counter_add_enemy1 = 0.0f;
    int add_enemy_count0 = 0;
    int add_enemy_count1 = 0;
    engine::Ref<UI_LevelUp> ui_levelup;
    std::vector<EnemyData> enemyDataList;
    int game_battle_step = 0;
    BattleData battleData;
    int game_exp = 0;
    // What the coin factor adds below a whole coin, carried to the next pick-up (App::game_get_money
    // counts whole coins only).
    double game_money_fraction = 0.0;
    // The same for the experience factor, carried from orb to orb.
    double game_exp_fraction = 0.0;
    int game_max_exp = 5;
    int game_level = 0;
    int max_step_count = 0;
    int boss_is_dead = 0;
    int kill_enemy_num = 0;
    BattleTally tally;                          // reset when a battle opens
    engine::Ref<engine::GameObject> unitClone;  // template of a skill-bar entry
    engine::Ref<engine::GameObject> skill_content;
    engine::Ref<engine::GameObject> boss1_layer;  // template of the pattern-1 boss's poison area

    // Templates.
    engine::Ref<engine::GameObject> sp_item;
    engine::Ref<engine::GameObject> efx_born;
    std::array<engine::Ref<engine::GameObject>, StageTable::kStages * StageTable::kKindsPerStage>
        sp_enemy;  // by addGameEnemy's slot
    std::array<engine::Ref<engine::GameObject>, StageTable::kStages> sp_boss;
    engine::Ref<engine::GameObject> role_hit;
    engine::Ref<engine::GameObject> efx_dead;
    engine::Ref<engine::GameObject> efx_dan_bomb;
    engine::Ref<engine::GameObject> sp_game_num;
    engine::Ref<engine::GameObject> sp_game_big_num;
    engine::Ref<engine::GameObject> show_js_hand;
    engine::Ref<engine::GameObject> sp_js_hand;
    engine::Ref<engine::GameObject> enemy_toward;
    engine::Ref<engine::GameObject> enemy_bullet2;
    engine::Ref<engine::GameObject> enemy_bullet5;
    engine::Ref<engine::GameObject> enemy_bullet12;
    engine::Ref<engine::GameObject> enemy_bullet22;
    engine::Ref<engine::GameObject> enemy_bullet32;
    engine::Ref<engine::GameObject> boss_bullet2;
    engine::Ref<engine::GameObject> sp_bullet_atk0;
    engine::Ref<engine::GameObject> sp_bullet_atk1;
    engine::Ref<engine::GameObject> sp_bullet_atk6;
    engine::Ref<engine::GameObject> sp_bullet_atk8;
    engine::Ref<engine::GameObject> efx_atk2;
    engine::Ref<engine::GameObject> efx_atk5;
    engine::Ref<engine::GameObject> sp_atk6;
    engine::Ref<engine::GameObject> sp_atk9;

    // Names this hub the instance of each of its faces.
    void awake() override;

    // The faces' parts that are fields here.
    SpRole* hero() override;
    engine::GameObject* addEnemyToward(engine::Vec3 pos) override;
    engine::GameObject* addBossArea(engine::Vec3 pos) override;
    engine::GameObject* addRoleHit(engine::GameObject& hero, engine::Vec3 offset) override;
    BattleTally& battleTally() override { return tally; }
    WinType winState() const override { return game_is_win; }
    void loseBattle() override;
    void bossDied() override;
    const std::vector<EnemyData>& enemyRows() const override { return enemyDataList; }
    float lifeFactor() const override { return battleData.hp_bs; }
    float attackFactor() const override { return battleData.atk_bs; }
    void closeLevelUp() override;
    const engine::Camera* battleCamera() const override;

    bool isEndless() const;
    // Enemies standing in the arena now (not those asked to go this frame).
    int liveEnemies() const;
    // An endless battle at kMostAliveEndless: the waves' births are skipped.
    bool isCrowdFull() const;

    // Opening, loop, HUD, cleaning (UI_Game.cpp).
    void show();
    void physicsStep() override;
    void cleanGame();
    void dealUI() override;
    // "mm:ss" of whole seconds, minutes with at least two digits.
    static std::string TimeToString(float time);
    void dealMoveWide();
    void btnPause();
    void roleRelive() override;
    // The hero's world position, read again only when the step or his own place changed: the crowd's
    // per-step range tests (items, enemies) share one read. Needs sp_role.
    engine::Vec3 heroPosition() override;

    // Battle steps and spawning (UI_GameWaves.cpp).
    // Told of every birth as it begins, for tools that watch a battle; bigWave marks AddBigBo's births.
    std::function<void(int index, bool bigWave)> onEnemyBorn;
    void dealBattleData(bool is_init);
    void dealBattleData_wujin(bool is_init);
    void CreateEnemy();
    engine::Vec3 getRandomPosition() const;
    void addEnemyBorn(int index, engine::Vec3 pos);
    void addGameEnemy(int index, engine::Vec3 pos) override;
    // Starts the big wave of a newly loaded battle step and its banner.
    void dealBigBo();
    engine::Sequence AddBigBo(int index);
    engine::Sequence showBigBo();

    // Items and experience (UI_GameDrops.cpp).
    void addItem(engine::Vec3 pos, SpItem::ItemType t_index);
    GroundCap& groundCap() { return ground_cap_; }
    void dealPullItem();
    void dealExp(int index, int value);
    engine::Sequence showLevelUp();

    // Enemy projectiles (UI_GameAttacks.cpp).
    void addBullet_enemy2(engine::Vec3 pos, int t_atk, int index) override;
    void addBullet_boss2(engine::Vec3 pos, int t_atk, float angle) override;
    void addBullet_enemy5(engine::Vec3 pos, int t_atk) override;
    void addBullet_enemy12(engine::Vec3 pos, int t_atk) override;

    // Numbers, deaths, bomb, hands, the boss bar and the win (UI_GameEffects.cpp).
    void addGameNum(engine::Vec3 pos, int t_num, int type) override;
    void addGameBigNum(engine::Vec3 pos, int t_num) override;
    void addDead(EnemyGame& t_sp, float t_scale) override;
    void addDanBomb(engine::Vec3 pos, int t_atk, float t_scale, int source = BattleTally::kBomb) override;
    void addShowJsHand(int t_atk) override;
    void addSpsHand(engine::Vec3 pos, int t_atk) override;
    void dealBossHp(EnemyGame& sp_boss) override;
    void addJiaxueNum() override;
    void dealWin() override;
    // The revive offer's answer: false ends the battle as lost, true revives the hero.
    void gameRelive(bool is_success);
    // Whether a draw of 0..99 drops a coin at the current App::base_drop_add.
    static bool dropsCoin(int draw);

    // The hero's skill spawners and the skill bar (UI_GameSkills.cpp; skills 2, 5 and 8 in
    // UI_GameSkillsNear.cpp).
    void addBullet_skill_atk0(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) override;
    void addBullet_skill_atk1(SkillAll& t_data, engine::Vec3 pos, int t_atk, bool is_left) override;
    void addBullet_skill_atk1_tan(SkillAll& skill_data, engine::Vec3 pos, float t_angle, int t_atk,
                                  bool is_left, int t_index, int tan_count) override;
    void addBullet_skill_atk2(SkillAll& t_data, engine::Vec3 pos, int t_atk) override;
    void addBullet_skill_atk5(SkillAll& t_data) override;
    void addBullet_skill_atk6(SkillAll& t_data, engine::Vec3 pos) override;
    void addBullet_skill_atk8(SkillAll& t_data) override;
    void addBullet_skill_atk8_break(SkillAll& t_data) override;
    void addBullet_skill_atk9(SkillAll& t_data, engine::Vec3 pos) override;
    void dealGameSkUI() override;

    // The roaming orbs (UI_GameOrbs.cpp): one volley of skill 6's orb from `pos`, the orb's place.
    void addBullet_skill_atk6_jg(SkillAll& t_data, engine::Vec3 pos) override;

    // Copies `tmpl` to `pos` under `layer`, keeping `pos` as its position relative to the layer.
    engine::GameObject* spawn(const engine::GameObject& tmpl, engine::GameObject& layer, engine::Vec3 pos,
                              float rotation = 0.0f);

private:
    // A birth the crowd's cap has already let through.
    void bear(int index, engine::Vec3 pos);
    void setUpCamera();
    void resetHud();
    void stepMagnet(float dt);
    void stepClock(float dt);
    int shown_time_ = -1;  // GameTime as txt_time shows it; the text is rebuilt only when it changed
    uint64_t hero_seen_step_ = UINT64_MAX;
    engine::Vec3 hero_seen_local_;
    engine::Vec3 hero_position_;
    void stepSpawning(float dt);
    void stepEndlessMinute();
    void stepResult(float dt);
    void destroyTagged(engine::GameObject& layer, std::initializer_list<std::string_view> tags);
    // Table number of a stage battle: 3 x stage + its stars, at most 2.
    int stageTableIndex() const;
    void loadEnemyData();
    void resetStreams();
    void createMixed(float dt);
    void createKindTwo(float dt);

    bool in_big_wave_ = false;  // set around AddBigBo's births
    GroundCap ground_cap_;
    // Reused by the spawner so that a step allocates nothing.
    std::vector<int> mixed_scratch_;
};
