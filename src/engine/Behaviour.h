#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tracked.h"

namespace engine {

class Collider;
class Scene;

// A script component on a scene object. The scene calls the hooks in this order, on the main thread:
//  - awake(): once, when the behaviour first is in an active hierarchy of a live scene (at scene load,
//    on addComponent, after a template copy is complete, or at first activation);
//  - onEnable()/onDisable(): each time it becomes active-and-enabled or stops being so;
//  - start(): once, before its first physicsStep() or update();
//  - physicsStep(): every fixed physics step while active and enabled (game logic lives here);
//  - update(): every frame while active and enabled;
//  - trigger and collision callbacks, after the physics world has stepped, for this object's colliders
//    and for colliders of child objects that move with this object's body;
//  - onDestroy(): once, when its destruction takes effect at the end of the frame.
class Behaviour : public Tracked {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    GameObject& gameObject() const { return *owner_; }
    Scene& scene() const { return *owner_->scene(); }
    bool hasScene() const { return owner_ && owner_->scene(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
    bool isAwake() const { return awake_; }

    // Runs `sequence` at once up to its first wait. Stopped with stopSequence(), stopAllSequences(), or
    // when this object is deactivated or destroyed.
    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle& handle);
    void stopAllSequences();

    // Destroys only this behaviour, at the end of the frame.
    void destroy();

    // A copy with the same field values, for template copies.
    virtual std::unique_ptr<Behaviour> clone() const = 0;

    // Which per-step and contact hooks the class overrides, so the scene calls only those (see
    // BehaviourOf).
    enum Hook : uint8_t { kPhysicsStepHook = 1, kUpdateHook = 2, kContactHook = 4, kAllHooks = 7 };
    virtual uint8_t hooks() const { return kAllHooks; }
    // Whether it overrides any trigger or collision callback; known once it is awake.
    bool hearsContacts() const { return (awakeHooks_ & kContactHook) != 0; }

    // What the scene renderer makes of it, fixed by the class: the renderer asks every behaviour every
    // frame, and a type test each time cost more than drawing.
    enum class RenderRole : uint8_t { None, Renderable, Canvas, CanvasGroup, ClipRegion };
    RenderRole renderRole() const { return renderRole_; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void physicsStep() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // First step in which a trigger overlaps `other`.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    // Every physics step while a trigger overlaps `other`, the first one included.
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    virtual void onCollisionEnter(Collider& other) { (void)other; }
    // Every physics step while two solid colliders touch, the first one included.
    virtual void onCollisionStay(Collider& other) { (void)other; }
    virtual void onCollisionExit(Collider& other) { (void)other; }
    // A message from the host activity addressed to this object, on the main thread at frame start.
    virtual void onHostMessage(std::string_view method, std::string_view message) {
        (void)method;
        (void)message;
    }
    // The app went to the background (true) or came back (false); at the start of the next frame.
    virtual void onApplicationPause(bool paused) { (void)paused; }
    // The system runs short of memory: drop what can be made again.
    virtual void onLowMemory() {}

protected:
    explicit Behaviour(RenderRole role) : renderRole_(role) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable ran and onDisable has not yet
    bool destroyRequested_ = false;
    bool destroyed_ = false;          // onDestroy ran
    uint8_t awakeHooks_ = kAllHooks;  // hooks(), kept at awake: contact delivery cannot afford the call
    RenderRole renderRole_ = RenderRole::None;
    // Places in the scene's step and update lists, so that going needs no search.
    uint32_t stepSlot_ = kNoSlot;
    uint32_t updateSlot_ = kNoSlot;
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
};

// Gives a behaviour its clone(), a copy of every field by the class's copy constructor, and tells the
// scene which per-step hooks it overrides (declare them public), so that the thousands of colliders
// and renderables of a battle cost nothing per step.
template <class Derived, class Base = Behaviour>
class BehaviourOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Behaviour> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    uint8_t hooks() const override {
        constexpr bool steps = !std::is_same_v<decltype(&Derived::physicsStep), void (Behaviour::*)()>;
        constexpr bool updates = !std::is_same_v<decltype(&Derived::update), void (Behaviour::*)()>;
        using Contact = void (Behaviour::*)(Collider&);
        constexpr bool contacts = !std::is_same_v<decltype(&Derived::onTriggerEnter), Contact> ||
                                  !std::is_same_v<decltype(&Derived::onTriggerStay), Contact> ||
                                  !std::is_same_v<decltype(&Derived::onTriggerExit), Contact> ||
                                  !std::is_same_v<decltype(&Derived::onCollisionEnter), Contact> ||
                                  !std::is_same_v<decltype(&Derived::onCollisionStay), Contact> ||
                                  !std::is_same_v<decltype(&Derived::onCollisionExit), Contact>;
        return (steps ? Behaviour::kPhysicsStepHook : 0) | (updates ? Behaviour::kUpdateHook : 0) |
               (contacts ? Behaviour::kContactHook : 0);
    }
};

}  // namespace engine
