/*
 * Plays the strike once, hurts the hero if he enters the trigger meanwhile, and removes the hand
 * when the armature reports that the strike is complete.
 */
#include "combat/SpJsHand.h"

#include <string>
#include <string_view>

#include "combat/BattleTally.h"
#include "combat/HitTally.h"
#include "combat/SpRole.h"
#include "engine/anim/Armature.h"
#include "engine/physics/Collider.h"

namespace {

constexpr std::string_view kStrike = "efx_hand";

}  // namespace

void SpJsHand::init(int t_atk) {
    hand_atk = t_atk;
    if (!sp_efx) return;
    sp_efx->play(std::string(kStrike), 1);
    sp_efx->addCompleteListener([this](const std::string& name) { animationComplete(name); });
}

// Enter, not stay: one strike for each entry, however long the hero then stands in the hand.
void SpJsHand::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("game_role")) return;
    SpRole* role = other.gameObject().getComponentInParent<SpRole>();
    if (role) HitTally::onHero(BattleTally::kHands, [&] { role->beAttack(hand_atk, SpRole::kOrdinaryHit); });
}

void SpJsHand::animationComplete(const std::string& animationName) {
    // The listener hears of completions by name, so only the strike's own end removes the hand.
    if (animationName == kStrike) gameObject().destroy();
}
