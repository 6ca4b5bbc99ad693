#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/physics/WorldPose.h"

class b2Fixture;

namespace engine {

class FixtureBuilder;
struct GridShape;
class PhysicsBody;
class Rigidbody2D;

// A shape that touches other colliders. It belongs to the nearest Rigidbody2D on its object or an
// ancestor; without one it gets a static body of its own. Sizes are in the object's local units and
// scale with its world scale. A disabled collider reports nothing and touches nothing; ending a
// contact by disabling or destroying a collider calls no exit callback. The body is chosen when the
// collider is enabled: moving its object under another body takes effect at the next enable.
class Collider : public Behaviour {
public:
    Collider();
    // Copies the settings only: the copy builds its own fixtures when it wakes.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider has fixtures in the world.
    bool isInWorld() const { return body_ != nullptr; }

    void onEnable() final;
    void onDisable() final;
    void onDestroy() final;

protected:
    // Adds the shapes in the object's local units; called whenever the fixtures are (re)built.
    virtual void buildShapes(FixtureBuilder& builder) const = 0;
    // Kinds call this when one of their shape settings changed.
    void shapeChanged();

private:
    friend class PhysicsWorld;
    static constexpr size_t kUnlisted = static_cast<size_t>(-1);

    bool isTrigger_ = false;
    Vec2 offset_;

    // Run time, owned by PhysicsWorld.
    PhysicsBody* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<GridShape> gridShapes_;  // instead of fixtures, for a trigger on a grid layer (its
                                         // type is complete only where the special members are)
    size_t gridIndex_ = kUnlisted;       // in the world's list of grid triggers that may move
    size_t restingIndex_ = kUnlisted;    // or in its list of those on bodies at rest
    size_t restingEntry_ = 0;            // then its first entry on the resting grid
    size_t querierIndex_ = kUnlisted;    // in its list of fixtures that meet grid triggers
    WorldPose builtPose_;                // relative to the body's object when the fixtures were built
    uint32_t slot_ = 0xFFFFFFFFu;
    int builtLayer_ = 0;
    uint32_t queryStamp_ = 0;
    bool orphaned_ = false;  // its body went away; it finds a new one before the next step
};

}  // namespace engine
