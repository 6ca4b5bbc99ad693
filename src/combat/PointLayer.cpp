#include "combat/PointLayer.h"

void PointLayer::physicsStep() {}
