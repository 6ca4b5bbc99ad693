#include "combat/Efx.h"

#include "battle/UI_Game.h"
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
    UI_Game* game = UI_Game::Instance();
    if (game && str_efx == "efx_dead") game->dealWin();
    if (game && str_efx == "efx_born") game->addGameEnemy(born_index, gameObject().position());
    gameObject().destroy();
}
