#include "combat/Efx.h"

#include "combat/BattleState.h"
#include "combat/Spawner.h"
#include "engine/anim/Armature.h"

void Efx::init() {
    if (!sp_efx) return;
    sp_efx->play(str_efx, 1);
    sp_efx->addCompleteListener([this](const std::string& name) { EventHandler(name); });
}

void Efx::EventHandler(const std::string& animationName) {
    if (animationName != str_efx) return;
    // Already cleaned away with its battle: it must not hand anything over to the next one.
    if (gameObject().isDestroyRequested()) return;
    BattleState* battle = BattleState::Instance();
    Spawner* spawner = Spawner::Instance();
    if (battle && str_efx == "efx_dead") battle->dealWin();
    if (spawner && str_efx == "efx_born") spawner->addGameEnemy(born_index, gameObject().position());
    gameObject().destroy();
}
