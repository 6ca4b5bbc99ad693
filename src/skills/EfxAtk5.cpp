/*
 * Plays the strike and deals its damage in `init`, without waiting for the animation; the
 * completion listener later removes the effect.
 */
#include "skills/EfxAtk5.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "engine/anim/Armature.h"

namespace {

constexpr int kSkill = 5;

}  // namespace

void EfxAtk5::init(engine::GameObject& t_sp, int t_atk) {
    if (sp_efx) {
        sp_efx->play(str_efx, 1);
        sp_efx->addCompleteListener([this](const std::string& name) { EventHandler(name); });
    }
    EnemyGame* enemy = t_sp.getComponentInParent<EnemyGame>();
    // Only a hit the enemy accepts goes on to the tally.
    if (!enemy || !enemy->addHit(t_atk, 0)) return;
    if (UI_Game* game = UI_Game::Instance()) game->tally.addDamage(kSkill, t_atk);
}

void EfxAtk5::EventHandler(const std::string& animationName) {
    // Compares the text; the end of another animation leaves the effect in place.
    if (animationName == kStrike) gameObject().destroy();
}
