/*
 * Keeps a dense list of slot pairs, with an index from pair key to list position, and turns its
 * changes into enter, stay and exit calls. Contact events add pairs and move their counts; deliver
 * then compares each count with the touching flag, calls the behaviours and drops the pairs that
 * ended. Each pair holds a copy of both slots' generations, so raising a slot's generation
 * outdates all its pairs without a search. Ends that arrive during delivery wait in a queue until
 * the walk is over.
 */
#include "engine/physics/ContactTracker.h"

#include <utility>

#include <box2d/b2_contact.h>

#include "engine/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FixtureTag.h"

namespace engine {

uint32_t ContactTracker::acquireSlot(Collider& collider) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // The generation is deliberately not reset: pairs left from the slot's previous owner must
    // stay outdated.
    Slot& s = slots_[slot];
    s.collider = &collider;
    s.object = &collider.gameObject();
    s.bodyObject = nullptr;
    s.rigidbody = nullptr;
    s.trigger = collider.isTrigger();
    return slot;
}

void ContactTracker::releaseSlot(uint32_t slot) {
    Slot& s = slots_[slot];
    ++s.generation;
    s.collider = nullptr;
    s.object = nullptr;
    s.bodyObject = nullptr;
    s.rigidbody = nullptr;
    freeSlots_.push_back(slot);
}

void ContactTracker::forgetContacts(uint32_t slot) {
    ++slots_[slot].generation;
}

// Must follow acquireSlot, which clears both fields. A body on the collider's own object is stored
// as null, so that notifySide does not call that object twice.
void ContactTracker::setBody(uint32_t slot, GameObject* bodyObject, Behaviour* rigidbody) {
    Slot& s = slots_[slot];
    s.bodyObject = bodyObject == s.object ? nullptr : bodyObject;
    s.rigidbody = rigidbody;
}

void ContactTracker::setTrigger(uint32_t slot, bool trigger) {
    slots_[slot].trigger = trigger;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    uint32_t a = FixtureTag::slotOf(*contact->GetFixtureA());
    uint32_t b = FixtureTag::slotOf(*contact->GetFixtureB());
    // The fixtures can come in either order; sorting the slots gives each pair a single key.
    begin(std::min(a, b), std::max(a, b));
}

void ContactTracker::EndContact(b2Contact* contact) {
    uint32_t a = FixtureTag::slotOf(*contact->GetFixtureA());
    uint32_t b = FixtureTag::slotOf(*contact->GetFixtureB());
    if (a > b) std::swap(a, b);
    // A callback that rebuilds a fixture must not end pairs that are still being walked.
    if (delivering_) {
        pendingEnds_.push_back({a, b});
        return;
    }
    end(a, b);
}

void ContactTracker::begin(uint32_t a, uint32_t b) {
    uint32_t index = index_.find(keyOf(a, b));
    if (index == PairIndex::kMissing) {
        index = static_cast<uint32_t>(pairs_.size());
        pairs_.push_back({a, b, slots_[a].generation, slots_[b].generation, 0, false});
        index_.assign(keyOf(a, b), index);
    }
    Pair& p = pairs_[index];
    // A leftover pair from an older generation has the same key. It starts afresh as not touching,
    // so the new contact is reported as an enter.
    if (!isCurrent(p)) p = {a, b, slots_[a].generation, slots_[b].generation, 0, false};
    // Counts fixtures, not colliders: a capsule touching a box with its box and both circles
    // counts 3, yet the pair enters once and exits when the count is back at 0.
    ++p.fixtureContacts;
}

void ContactTracker::end(uint32_t a, uint32_t b) {
    uint32_t index = index_.find(keyOf(a, b));
    if (index == PairIndex::kMissing) return;
    Pair& p = pairs_[index];
    // A pair at zero stays listed so that deliver can report its exit. The count is unsigned and
    // would wrap to a huge value if lowered below zero, leaving the pair touching.
    if (isCurrent(p) && p.fixtureContacts > 0) --p.fixtureContacts;
}

bool ContactTracker::isCurrent(const Pair& p) const {
    return slots_[p.slotA].generation == p.generationA && slots_[p.slotB].generation == p.generationB;
}

bool ContactTracker::isGone(uint32_t slot) const {
    const Slot& s = slots_[slot];
    // The slot must be in use, since a released one has a null object. That is why deliver checks
    // isCurrent before it reports.
    return s.object->isDestroyRequested() || (s.bodyObject && s.bodyObject->isDestroyRequested());
}

// Fills the gap with the last pair, so removal costs the same at any length: removing index 1 of 4
// moves pair 3 to index 1. The old key must be erased before the entry is overwritten.
void ContactTracker::removePair(size_t index) {
    index_.erase(keyOf(pairs_[index].slotA, pairs_[index].slotB));
    if (index + 1 != pairs_.size()) {
        pairs_[index] = pairs_.back();
        index_.assign(keyOf(pairs_[index].slotA, pairs_[index].slotB), static_cast<uint32_t>(index));
    }
    pairs_.pop_back();
}

void ContactTracker::deliver() {
    delivering_ = true;
    // Callbacks cannot add pairs (Box2D only begins contacts inside its step), so index order holds.
    for (size_t i = 0; i < pairs_.size();) {
        // A removal puts another pair at i, so i advances only past a pair that stays.
        Pair& p = pairs_[i];
        if (!isCurrent(p)) {
            removePair(i);
            continue;
        }
        if (p.fixtureContacts > 0) {
            bool entering = !p.touching;
            p.touching = true;
            report(p, entering);
            ++i;
            continue;
        }
        // A pair that began and ended since the last delivery was never touching, and goes without
        // an enter or an exit.
        if (p.touching) reportExit(p);
        removePair(i);
    }
    delivering_ = false;
    // The queued ends lower the counts only now, so their exits come with the next delivery. If
    // the contact begins again before that, the pair just goes on with stay.
    for (const PendingEnd& e : pendingEnds_)
        end(e.slotA, e.slotB);
    pendingEnds_.clear();
}

void ContactTracker::report(const Pair& p, bool entering) {
    // An object waiting to be destroyed silences the pair for both sides.
    if (isGone(p.slotA) || isGone(p.slotB)) return;
    bool trigger = slots_[p.slotA].trigger || slots_[p.slotB].trigger;
    uint32_t a = p.slotA;
    uint32_t b = p.slotB;
    uint32_t ga = p.generationA;
    uint32_t gb = p.generationB;
    // A callback may switch either collider off; it must not be heard of from then on.
    auto current = [&] { return slots_[a].generation == ga && slots_[b].generation == gb; };
    if (entering) {
        Callback enter = trigger ? &Behaviour::onTriggerEnter : &Behaviour::onCollisionEnter;
        notifySide(a, b, enter);
        if (!current()) return;
        notifySide(b, a, enter);
        if (!current()) return;
    }
    // A new pair gets its stay in the same delivery as its enter.
    Callback stay = trigger ? &Behaviour::onTriggerStay : &Behaviour::onCollisionStay;
    notifySide(a, b, stay);
    if (!current()) return;
    notifySide(b, a, stay);
}

void ContactTracker::reportExit(const Pair& p) {
    if (isGone(p.slotA) || isGone(p.slotB)) return;
    bool trigger = slots_[p.slotA].trigger || slots_[p.slotB].trigger;
    Callback exit = trigger ? &Behaviour::onTriggerExit : &Behaviour::onCollisionExit;
    uint32_t a = p.slotA;
    uint32_t b = p.slotB;
    uint32_t ga = p.generationA;
    uint32_t gb = p.generationB;
    notifySide(a, b, exit);
    if (slots_[a].generation == ga && slots_[b].generation == gb) notifySide(b, a, exit);
}

void ContactTracker::notifySide(uint32_t self, uint32_t other, Callback callback) {
    Collider& otherCollider = *slots_[other].collider;
    const Slot& s = slots_[self];
    // These are read before the first call, because a callback that adds a collider may grow
    // slots_ and leave `s` dangling.
    Behaviour* collider = s.collider;
    Behaviour* rigidbody = s.rigidbody;
    GameObject* body = s.bodyObject;
    notifyObject(*s.object, otherCollider, callback, collider, rigidbody);
    if (body) notifyObject(*body, otherCollider, callback, rigidbody, nullptr);
}

void ContactTracker::notifyObject(GameObject& object, Collider& other, Callback callback,
                                  const Behaviour* skipA, const Behaviour* skipB) {
    // By index: a callback may add behaviours. The physics components hear nothing; skipping them by
    // address spares a cache miss each, which is most of what delivery costs.
    for (size_t i = 0; i < object.behaviourCount(); ++i) {
        Behaviour* b = object.behaviour(i);
        if (b == skipA || b == skipB) continue;
        // Asked right before each call, so a behaviour that an earlier callback switched off stays
        // silent.
        if (b->hearsContacts() && b->isActiveAndEnabled()) (b->*callback)(other);
    }
}

}  // namespace engine
