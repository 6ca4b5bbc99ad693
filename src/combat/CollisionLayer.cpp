#include "combat/CollisionLayer.h"

void CollisionLayer::apply(engine::PhysicsWorld&) {}
