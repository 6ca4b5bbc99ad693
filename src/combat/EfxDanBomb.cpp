/*
 * Plays the blast animation once and hurts enemies as their body triggers enter it, passing each
 * hit through the tally under `hit_source`. The end of the animation removes the object, so the
 * animation's length is also how long the blast can hurt.
 */
#include "combat/EfxDanBomb.h"

#include <string>
#include <string_view>

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "engine/anim/Armature.h"
#include "engine/physics/Collider.h"

namespace {

constexpr std::string_view kBlast = "efx_dan_bomb";

}  // namespace

void EfxDanBomb::init() {
    if (!efx_bomb) return;
    efx_bomb->play(std::string(kBlast), 1);
    efx_bomb->addCompleteListener([this](const std::string& name) { animationComplete(name); });
}

void EfxDanBomb::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>();
    if (enemy)
        HitTally::onEnemy(*enemy, hit_source, [&] { enemy->addHit(bomb_atk, EnemyGame::kOrdinaryNumber); });
}

void EfxDanBomb::animationComplete(const std::string& animationName) {
    if (animationName == kBlast) gameObject().destroy();
}
