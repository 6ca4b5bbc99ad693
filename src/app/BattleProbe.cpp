/*
 * Turns the state after one frame into what a recording writes down and a replay compares. The
 * battle is read through statics and singletons, the rest through the scene. The hash chain, the
 * held skills and the battle result carry over from one observe to the next. So a run needs a
 * probe of its own, called once a frame with rising frame numbers, and a replay must call it just
 * as the recorder did.
 */
#include "app/BattleProbe.h"

#include "app/StateHash.h"
#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/prefs/PreferenceStore.h"
#include "skills/SkillAll.h"
#include "skills/SkillManager.h"

namespace app {

namespace {

bool isBattleOpen(const UI_Game* game) {
    return game && game->gameObject().activeInHierarchy();
}

std::vector<std::pair<int, int>> heldSkills(const UI_Game* game) {
    std::vector<std::pair<int, int>> held;
    const SkillManager* skills = SkillManager::Instance();
    if (!isBattleOpen(game) || !skills) return held;
    for (const std::shared_ptr<SkillAll>& skill : skills->game_skill_list)
        if (skill) held.emplace_back(skill->sk_index, skill->sk_level);
    return held;
}

Recording::Battle battleOf(const UI_Game& game, long frame) {
    Recording::Battle b;
    b.frame = frame;
    b.fight = App::game_fight_index;
    b.result = App::game_result == App::Result_type::Win ? "win" : "lose";
    b.steps = game.tally.battleSteps();
    b.kills = game.kill_enemy_num;
    // The game counts levels from 0 and the recording from 1: game_level 4 is written as level 5.
    b.level = game.game_level + 1;
    b.coins = App::game_get_money;
    b.skills = heldSkills(&game);
    for (size_t source = 0; source < b.damage.size(); ++source)
        b.damage[source] = game.tally.damage(static_cast<int>(source));
    return b;
}

}  // namespace

BattleProbe::Seen BattleProbe::observe(engine::Scene& scene, long frame) {
    Seen seen;
    Recording::Check& c = seen.check;
    c.frame = frame;
    StateHash hash(chain_);
    hash.add(engine::Random::state());
    hash.add(scene.time().physicsStepCount());
    // The saved values change seldom and cost a walk of the store: once a check.
    if (engine::PreferenceStore* prefs = scene.services().prefs; prefs && isCheckFrame(frame)) {
        for (const std::string& key : prefs->keys()) {
            const std::string text = prefs->textOf(key);
            hash.addText(key.data(), key.size());
            // The length between key and value keeps their border in the hash: "ab" with "c" gives
            // ab, 1, c, while "a" with "bc" gives a, 2, bc.
            hash.add(uint64_t{text.size()});
            hash.addText(text.data(), text.size());
        }
    }
    hash.add(App::game_del_hp);
    hash.add(App::game_get_money);
    hash.add(App::game_fight_index);
    hash.add(static_cast<int>(App::game_result));
    const UI_Game* game = UI_Game::Instance();
    if (isBattleOpen(game)) {
        if (game->sp_role) {
            const engine::Vec3 at = game->sp_role->gameObject().position();
            c.x = at.x;
            c.y = at.y;
        }
        c.life = App::base_hp_add - App::game_del_hp;
        c.kills = game->kill_enemy_num;
        hash.add(c.x);
        hash.add(c.y);
        hash.add(c.kills);
        hash.add(game->game_level);
        if (game->sp_layer) {
            for (const engine::GameObject* child : game->sp_layer->children()) {
                // An enemy asked to be destroyed can still be among the children; it is left out
                // of both the count and the hash.
                if (!child->compareTag("game_enemy") || child->isDestroyRequested()) continue;
                ++c.enemies;
                const engine::Vec3 at = child->position();
                hash.add(at.x);
                hash.add(at.y);
                if (const EnemyGame* enemy = child->getComponent<EnemyGame>()) hash.add(enemy->enemy_hp);
            }
        }
        hash.add(c.enemies);
    }
    chain_ = hash.value();
    c.chain = chain_;

    std::vector<std::pair<int, int>> held = heldSkills(game);
    for (const auto& [index, level] : held) {
        bool known = false;
        // Index and level must both match, so a skill raised from level 1 to 2 is reported as
        // (index, 2). With no battle open the held list is empty, so the next battle reports its
        // skills afresh.
        for (const auto& [oldIndex, oldLevel] : skills_)
            known = known || (oldIndex == index && oldLevel == level);
        if (!known) seen.skills.push_back({frame, index, level});
    }
    skills_ = std::move(held);

    // Count stands for no result yet. Only the step away from it reports a battle, so a result
    // that stays set for many frames is reported once.
    const bool ended = App::game_result != App::Result_type::Count && result_ == App::Result_type::Count;
    if (ended && game) seen.battle = battleOf(*game, frame);
    result_ = App::game_result;
    return seen;
}

}  // namespace app
