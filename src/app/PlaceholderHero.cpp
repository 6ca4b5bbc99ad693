/*
 * Moves the hero by stick axes times speed times step time during a drag; a purely vertical pull
 * keeps the last facing.
 */
#include "app/PlaceholderHero.h"

#include "engine/Scene.h"

namespace app {

void PlaceholderHero::physicsStep() {
    if (!joystick || !joystick->isDragging()) return;
    engine::Vec2 axes = joystick->axes();
    float dt = scene().time().deltaTime();
    engine::Vec3 p = gameObject().position();
    gameObject().setPosition({p.x + axes.x * speed * dt, p.y + axes.y * speed * dt, p.z});
    if (body && axes.x != 0.0f) body->flipX = axes.x < 0.0f;
}

}  // namespace app
