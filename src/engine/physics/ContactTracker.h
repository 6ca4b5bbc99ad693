#pragma once

#include <cstdint>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "engine/physics/PairIndex.h"

namespace engine {

class Behaviour;
class Collider;
class GameObject;

// Turns Box2D's fixture contacts into collider pairs and delivers them to behaviours after the step.
// Box2D events only count fixture contacts per pair; every callback runs later from deliver(), so game
// code never runs inside Box2D. Each collider owns a slot whose generation changes when its contacts
// must end silently (disabled, detached, destroyed): pairs of an older generation are dropped unheard.
class ContactTracker final : public b2ContactListener {
public:
    static constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

    uint32_t acquireSlot(Collider& collider);
    void releaseSlot(uint32_t slot);
    // Ends the slot's pairs without callbacks.
    void forgetContacts(uint32_t slot);
    // The body the slot's collider sits on: its Rigidbody2D (null for a collider's own static body),
    // whose object hears about the contacts too.
    void setBody(uint32_t slot, GameObject* bodyObject, Behaviour* rigidbody);
    void setTrigger(uint32_t slot, bool trigger);
    Collider* colliderAt(uint32_t slot) const { return slots_[slot].collider; }

    // Pairs found outside Box2D count as one fixture contact each; `a` < `b`.
    void beginPair(uint32_t a, uint32_t b) { begin(a, b); }
    void endPair(uint32_t a, uint32_t b) { end(a, b); }
    uint32_t generationOf(uint32_t slot) const { return slots_[slot].generation; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Enter/stay/exit callbacks for this step's pairs.
    void deliver();
    size_t touchingPairCount() const { return pairs_.size(); }

private:
    struct Slot {
        Collider* collider = nullptr;
        GameObject* object = nullptr;
        GameObject* bodyObject = nullptr;  // null when it is the collider's object
        Behaviour* rigidbody = nullptr;
        uint32_t generation = 0;
        bool trigger = false;
    };
    struct Pair {
        uint32_t slotA;
        uint32_t slotB;
        uint32_t generationA;
        uint32_t generationB;
        uint32_t fixtureContacts;
        bool touching;  // as last delivered
    };
    struct PendingEnd {
        uint32_t slotA;
        uint32_t slotB;
    };
    using Callback = void (Behaviour::*)(Collider&);

    static uint64_t keyOf(uint32_t a, uint32_t b) { return (uint64_t{a} << 32) | b; }
    bool isCurrent(const Pair& p) const;
    bool isGone(uint32_t slot) const;
    void begin(uint32_t a, uint32_t b);
    void end(uint32_t a, uint32_t b);
    void removePair(size_t index);
    void report(const Pair& p, bool entering);
    void reportExit(const Pair& p);
    void notifySide(uint32_t self, uint32_t other, Callback callback);
    static void notifyObject(GameObject& object, Collider& other, Callback callback, const Behaviour* skipA,
                             const Behaviour* skipB);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<Pair> pairs_;
    PairIndex index_;
    std::vector<PendingEnd> pendingEnds_;
    bool delivering_ = false;
};

}  // namespace engine
