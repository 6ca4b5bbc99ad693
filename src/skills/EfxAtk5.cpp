#include "skills/EfxAtk5.h"

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "core/SkillIndex.h"
#include "engine/anim/Armature.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kStrike).tally;
}

}  // namespace

void EfxAtk5::init(engine::GameObject& t_sp, int t_atk) {
    if (sp_efx) {
        sp_efx->play(str_efx, 1);
        sp_efx->addCompleteListener([this](const std::string& name) { EventHandler(name); });
    }
    EnemyGame* enemy = t_sp.getComponentInParent<EnemyGame>();
    if (enemy)
        HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit(t_atk, EnemyGame::kOrdinaryNumber); });
}

void EfxAtk5::EventHandler(const std::string& animationName) {
    // Compares the text; the end of another animation leaves the effect in place.
    if (animationName == kStrike) gameObject().destroy();
}
