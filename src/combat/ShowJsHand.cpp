#include "combat/ShowJsHand.h"

void ShowJsHand::init(int t_atk) {
    hand_atk = t_atk;
}
void ShowJsHand::physicsStep() {}
