#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/anim/ArmatureData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"

namespace engine {
class Armature;
class BoxCollider2D;
class Canvas;
class Renderable;
class CircleCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace scene {

// The pieces every battle object is made of, with the drawing orders that stack them: the ground at
// the bottom, marks on the ground, the figures, the shots, the effects, then life bars and numbers.
class BattleParts {
public:
    // Figures sort among themselves by the height of their feet (DepthSort), within ±600 for any
    // ground; the other bands lie clear of them. The hero stands over the crowd, on his ring and his
    // outline, so that no crowd hides where he is.
    struct Order {
        static constexpr int kGround = -5000;
        static constexpr int kGroundMark = -3000;  // warning marks, poison, the aura
        static constexpr int kItem = -2000;
        static constexpr int kFigure = 0;
        static constexpr int kHeroMark = 700;
        static constexpr int kHeroOutline = 710;
        static constexpr int kHero = 720;  // and what stands on him just above
        static constexpr int kShot = 2000;
        static constexpr int kEffect = 3000;
        static constexpr int kLifeBar = 4000;
        static constexpr int kNumber = 5000;
    };
    // A world-space canvas draws its units at this size: 100 canvas units to the world unit.
    static constexpr float kCanvasScale = 0.01f;
    // A hero's projectile's trigger box over its picture, so that a glancing touch misses.
    static constexpr float kShotBoxShare = 0.9f;

    static engine::GameObject* child(engine::GameObject& parent, std::string name, engine::Vec2 at = {});
    // A child placed on a ring round the parent's origin, counterclockwise from +x.
    struct OnRing {
        engine::GameObject* object;
        float degrees;  // its angle on the ring
    };
    // `count` children named `prefix` + index, evenly spaced on a ring of `radius` units.
    static std::vector<OnRing> ring(engine::GameObject& parent, const std::string& prefix, int count,
                                    float radius);
    static engine::SpriteRenderer* picture(engine::GameObject& object, engine::SpritePtr sprite, int order);
    static engine::SpriteRenderer* picture(engine::GameObject& parent, std::string name,
                                           engine::SpritePtr sprite, int order, engine::Vec2 at = {});
    static engine::Armature* armature(engine::GameObject& object,
                                      std::shared_ptr<const engine::ArmatureData> data, int order);
    // Sorts `renderable` by the feet of the figure it belongs to, `lift` below its object.
    static void sortByFeet(engine::Renderable& renderable, float lift = 0.0f, int bias = 0);
    static engine::Rigidbody2D* body(engine::GameObject& object, engine::BodyType type, float mass = 1.0f,
                                     float drag = 0.0f);
    static engine::CircleCollider2D* circle(engine::GameObject& object, float radius, bool trigger,
                                            engine::Vec2 offset = {});
    static engine::BoxCollider2D* box(engine::GameObject& object, engine::Vec2 size, bool trigger,
                                      engine::Vec2 offset = {});
    // A small canvas drawn with the world at `order`, in canvas units scaled by kCanvasScale.
    static engine::Canvas* worldCanvas(engine::GameObject& object, int order);
    static void mark(engine::GameObject& object, std::string tag, int layer);
};

}  // namespace scene
