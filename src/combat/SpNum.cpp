#include "combat/SpNum.h"

void SpNum::init(int, int) {}
void SpNum::moveOver() {}
