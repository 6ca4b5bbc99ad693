#include "combat/SpJsHand.h"

void SpJsHand::init(int t_atk) {
    hand_atk = t_atk;
}
void SpJsHand::onTriggerEnter(engine::Collider&) {}
void SpJsHand::animationComplete(const std::string&) {}
