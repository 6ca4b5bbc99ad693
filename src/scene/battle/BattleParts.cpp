/*
 * Assembles battle objects from engine components, so that callers get a child, picture, skeleton,
 * body, collider or canvas configured in one call. Most helpers attach a component to the given
 * object, fill in its settings and return it for further adjustment. Nothing is kept between
 * calls; everything created lives in the object tree passed in.
 */
#include "scene/battle/BattleParts.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/anim/Armature.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "scene/battle/DepthSort.h"

namespace scene {

engine::GameObject* BattleParts::child(engine::GameObject& parent, std::string name, engine::Vec2 at) {
    engine::GameObject* o = parent.addChild(std::move(name));
    o->setLocalPosition(at);
    return o;
}

// Four children on a radius of 2 land at (2, 0), (0, 2), (-2, 0) and (0, -2), with angles 0, 90,
// 180 and 270. The children are placed but not turned; the returned angle lets the caller do that.
// A count of zero returns an empty list, since the division happens only inside the loop.
std::vector<BattleParts::OnRing> BattleParts::ring(engine::GameObject& parent, const std::string& prefix,
                                                   int count, float radius) {
    std::vector<OnRing> placed;
    for (int i = 0; i < count; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        engine::GameObject* object = child(parent, prefix + std::to_string(i),
                                           {radius * std::cos(radians), radius * std::sin(radians)});
        placed.push_back({object, degrees});
    }
    return placed;
}

engine::SpriteRenderer* BattleParts::picture(engine::GameObject& object, engine::SpritePtr sprite,
                                             int order) {
    auto* renderer = object.addComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

// The renderer sits on the new child, not on `parent`, so moving the picture leaves the parent
// where it is.
engine::SpriteRenderer* BattleParts::picture(engine::GameObject& parent, std::string name,
                                             engine::SpritePtr sprite, int order, engine::Vec2 at) {
    return picture(*child(parent, std::move(name), at), std::move(sprite), order);
}

engine::Armature* BattleParts::armature(engine::GameObject& object,
                                        std::shared_ptr<const engine::ArmatureData> data, int order) {
    auto* armature = object.addComponent<engine::Armature>();
    // The data is shared and const, so many figures can use one skeleton.
    armature->data = std::move(data);
    armature->sortingOrder = order;
    return armature;
}

// Each call adds another DepthSort to the renderable's own object, so call it once per renderable.
// The sorter keeps a plain pointer to its target.
void BattleParts::sortByFeet(engine::Renderable& renderable, float lift, int bias) {
    auto* sort = renderable.gameObject().addComponent<DepthSort>();
    sort->target = &renderable;
    sort->lift = lift;
    sort->bias = bias;
}

engine::Rigidbody2D* BattleParts::body(engine::GameObject& object, engine::BodyType type, float mass,
                                       float drag) {
    auto* rb = object.addComponent<engine::Rigidbody2D>();
    rb->setBodyType(type);
    rb->setMass(mass);
    rb->setLinearDrag(drag);
    // Keeps collisions from spinning the object and the pictures under it.
    rb->setFreezeRotation(true);
    return rb;
}

engine::CircleCollider2D* BattleParts::circle(engine::GameObject& object, float radius, bool trigger,
                                              engine::Vec2 offset) {
    auto* c = object.addComponent<engine::CircleCollider2D>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    c->setOffset(offset);
    return c;
}

engine::BoxCollider2D* BattleParts::box(engine::GameObject& object, engine::Vec2 size, bool trigger,
                                        engine::Vec2 offset) {
    auto* c = object.addComponent<engine::BoxCollider2D>();
    c->setSize(size);
    c->setTrigger(trigger);
    c->setOffset(offset);
    return c;
}

engine::Canvas* BattleParts::worldCanvas(engine::GameObject& object, int order) {
    auto* canvas = object.addComponent<engine::Canvas>();
    canvas->worldSpace = true;
    canvas->sortingOrder = order;
    // Replaces any scale the object had. At 0.01, a bar 120 canvas units wide measures 1.2 world
    // units, provided the parents are unscaled.
    object.setLocalScale({kCanvasScale, kCanvasScale, 1.0f});
    return canvas;
}

void BattleParts::mark(engine::GameObject& object, std::string tag, int layer) {
    object.setTag(std::move(tag));
    object.setLayer(layer);
}

}  // namespace scene
