#include "skills/EfxAtk2.h"

#include "combat/BattleTally.h"
#include "combat/Spawner.h"
#include "core/SkillIndex.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kBombs).tally;
}

}  // namespace

void EfxAtk2::init(SkillAll& t_data, int t_atk) {
    // Gives null instead of throwing if no shared pointer owns the record.
    skill_data = t_data.weak_from_this().lock();
    atk_value = t_atk;
    // A slot value of 150 gives scale 1.5, used for both the mark and the blast.
    efx_scale = t_data.skill_value[1] / 100.0f;
    if (sp_dan1) {
        sp_dan1->setLocalScale({efx_scale, efx_scale, 1.0f});
        sp_dan1->setLocalPosition({0.0f, 0.0f, 0.0f});
    }
    if (!sp_dan0) return;
    sp_dan0->setLocalScale({1.0f, 1.0f, 1.0f});
    sp_dan0->setLocalPosition({0.0f, kDropHeight, 0.0f});
    scene()
        .tweens()
        .localMoveY(*sp_dan0, 0.0f, kFallSeconds)
        .setEase(engine::Ease::InQuad)
        .onComplete([this] { moveOver(); });
}

void EfxAtk2::moveOver() {
    // A bomb already cleaned away with its battle must not burst into the next one.
    if (gameObject().isDestroyRequested()) return;
    if (Spawner* spawner = Spawner::Instance())
        spawner->addDanBomb(gameObject().position(), atk_value, efx_scale, tallySource());
    gameObject().destroy();
}
