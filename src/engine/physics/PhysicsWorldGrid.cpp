/*
 * Finds the overlaps of colliders that live on uniform grids instead of in Box2D, and answers
 * circle and ray queries against the same shapes. A listed collider sits either on the grid
 * refilled at each build or on the resting grid, which is kept until settle() rebuilds it.
 * findGridContacts() builds the grids, lets the Box2D queriers and then the grid entries look for
 * partners, and collects the exact overlaps in nextPairs_; reportGridPairs() compares those with
 * gridPairs_ and tells the tracker what began and ended. An entry's index is also its box's index
 * in the grid, so both must be filled in the same order.
 */
#include <algorithm>
#include <bit>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Box2DUnits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/GridShape.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The order of the arguments does not matter: slots 7 and 3 give 3 in the upper half and 7 in the
// lower, whichever side found the pair.
uint64_t pairKey(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32) | b : (uint64_t{b} << 32) | a;
}

uint32_t lowSlot(uint64_t key) {
    return static_cast<uint32_t>(key >> 32);
}

uint32_t highSlot(uint64_t key) {
    return static_cast<uint32_t>(key);
}

// Box2D counts shapes a hair apart as touching (and finds their pair through boxes far wider): a
// query box a little wider leaves the verdict to the same exact test.
constexpr float kSlack = 0.01f;  // world units

ShapeGrid::Box boxOf(const b2AABB& aabb) {
    return {Box2DUnits::toWorld(aabb.lowerBound), Box2DUnits::toWorld(aabb.upperBound)};
}

// Only the asking side is widened; the boxes stored in the grids stay tight.
ShapeGrid::Box widened(const b2AABB& aabb) {
    const ShapeGrid::Box b = boxOf(aabb);
    return {b.lower - Vec2{kSlack, kSlack}, b.upper + Vec2{kSlack, kSlack}};
}

bool inMaskOf(uint32_t layerMask, int layer) {
    return (layerMask >> layer) & 1u;
}

// A layer out of range counts as layer 0, which keeps the bit shifts and matrix lookups within
// bounds.
int gridLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount ? layer : 0;
}

}  // namespace

void PhysicsWorld::setLayerOnGrid(int layer, bool onGrid) {
    if (layer < 0 || layer >= LayerMatrix::kLayerCount || isLayerOnGrid(layer) == onGrid) return;
    // The early return leaves only real changes, so flipping the bit sets or clears it as asked.
    gridLayers_ ^= uint32_t{1} << layer;
    for (const auto& body : bodies_) {
        for (Collider* c : body->colliders()) {
            // A collider whose place changes is rebuilt. The others keep their shapes, but may
            // start or stop meeting a grid layer and so join or leave the queriers.
            if (wantsGrid(*c) != isListed(*c))
                rebuildFixtures(*c);
            else
                relistQuerier(*c);
        }
    }
}

bool PhysicsWorld::isLayerOnGrid(int layer) const {
    return layer >= 0 && layer < LayerMatrix::kLayerCount && inMaskOf(gridLayers_, layer);
}

// An engine-moved body takes all its colliders to the grid, solid ones too; otherwise only
// triggers on a grid layer go. This reads the object's layer as it is now, while isListed() tells
// where the shapes were put.
bool PhysicsWorld::wantsGrid(const Collider& c) const {
    if (c.body_ && c.body_->isEngineMoved()) return true;
    return c.isTrigger() && inMaskOf(gridLayers_, gridLayer(c.gameObject().layer()));
}

bool PhysicsWorld::meetsGrid(int layer) const {
    // Each round clears the lowest set bit: for 0b1010 it looks at layer 1, then at layer 3, then
    // stops.
    for (uint32_t left = layersOnGrid(); left != 0; left &= left - 1)
        if (layers_->collides(gridLayer(layer), std::countr_zero(left))) return true;
    return false;
}

// With a null fixturesOn the fixture pointers are only forgotten, not destroyed.
void PhysicsWorld::dropShapes(Collider& c, b2Body* fixturesOn) {
    if (fixturesOn)
        for (b2Fixture* f : c.fixtures_)
            fixturesOn->DestroyFixture(f);
    c.fixtures_.clear();
    c.gridShapes_.clear();
    unlistShapes(c);
}

// A layer new to the grid (a collider of an engine-moved body on a layer of its own) makes queriers of
// the Box2D shapes that meet it.
void PhysicsWorld::noteGridLayer(int layer) {
    const uint32_t bit = uint32_t{1} << layer;
    if (layersOnGrid() & bit) return;
    heldLayers_ |= bit;
    relistQueriers();
}

void PhysicsWorld::relistQueriers() {
    for (const auto& body : bodies_)
        for (Collider* c : body->colliders())
            relistQuerier(*c);
}

// At most one of the two indices is set, since listShapes() skips listed colliders and settle()
// unlists a collider before moving it.
bool PhysicsWorld::isListed(const Collider& c) {
    return c.gridIndex_ != Collider::kUnlisted || c.restingIndex_ != Collider::kUnlisted;
}

// A collider starts on the step's grid even if its body rests; only settle() moves it to the
// resting one. Clearing gridFresh_ makes the next query rebuild before it reads the entries.
void PhysicsWorld::listShapes(Collider& c) {
    if (isListed(c)) return;
    noteGridLayer(gridLayer(c.builtLayer_));
    c.gridIndex_ = gridColliders_.size();
    gridColliders_.push_back(&c);
    gridFresh_ = false;
}

// Off both lists: the grid's, and the queriers'.
void PhysicsWorld::unlistShapes(Collider& c) {
    // The last collider fills the gap and learns its new index. If `c` is itself the last, that
    // write is undone by setting kUnlisted, which therefore has to come at the end.
    auto unlist = [&c](std::vector<Collider*>& list, size_t Collider::*index) {
        const size_t i = c.*index;
        if (i == Collider::kUnlisted) return;
        list[i] = list.back();
        list[i]->*index = i;
        list.pop_back();
        c.*index = Collider::kUnlisted;
    };
    if (c.gridIndex_ != Collider::kUnlisted) gridFresh_ = false;
    if (c.restingIndex_ != Collider::kUnlisted) {
        --c.body_->restingColliders;
        // settle() writes a collider's entries in one run, so the loop ends at the first entry of
        // another. They are blanked rather than erased because erasing would shift later entries
        // away from their boxes.
        for (size_t e = c.restingEntry_; e < restingEntries_.size() && restingEntries_[e].collider == &c;
             ++e) {
            restingEntries_[e].collider = nullptr;
            ++restingBlanks_;
        }
    }
    unlist(gridColliders_, &Collider::gridIndex_);
    unlist(restingColliders_, &Collider::restingIndex_);
    unlist(queriers_, &Collider::querierIndex_);
}

bool PhysicsWorld::mayRest(const Collider& c) {
    return c.body_ && c.body_->isResting();
}

// Back to the grid rebuilt each step, until it settles again.
void PhysicsWorld::wake(Collider& c) {
    if (c.restingIndex_ == Collider::kUnlisted) return;
    // Unlisting comes first, as listShapes() does nothing for a collider that is still listed.
    unlistShapes(c);
    listShapes(c);
}

// The waiting colliders join the resting grid, which is built anew without its blanks.
void PhysicsWorld::settle() {
    for (size_t i = 0; i < gridColliders_.size();) {
        Collider* c = gridColliders_[i];
        if (!mayRest(*c)) {
            ++i;
            continue;
        }
        // This moves the last collider into position i, so i must not advance: with A, B, C and A
        // leaving, C stands at 0 and is looked at next.
        unlistShapes(*c);
        ++c->body_->restingColliders;
        c->restingIndex_ = restingColliders_.size();
        restingColliders_.push_back(c);
    }
    restingGrid_.clear();
    restingEntries_.clear();
    restingBlanks_ = 0;
    waiting_ = 0;
    // Every resting collider is entered again, old and new, so each gets a fresh restingEntry_.
    for (Collider* c : restingColliders_) {
        const b2Body& b = c->body_->body();
        c->restingEntry_ = restingEntries_.size();
        for (const GridShape& s : c->gridShapes_) {
            b2AABB aabb;
            s.shape().ComputeAABB(&aabb, b.GetTransform(), 0);
            restingGrid_.add(boxOf(aabb));
            // Layer, slot and dynamic flag are copies, valid until the entry is blanked or the
            // grid is built anew.
            restingEntries_.push_back(
                {c, &s, &b, c->slot_, gridLayer(c->builtLayer_), c->body_->isDynamic()});
        }
    }
    restingGrid_.build();
}

// A collider on a grid is not handled here: grid entries ask the grids through entries_, not
// through queriers_.
void PhysicsWorld::relistQuerier(Collider& c) {
    if (isListed(c)) return;
    const bool wanted = !c.fixtures_.empty() && meetsGrid(c.builtLayer_);
    const bool listed = c.querierIndex_ != Collider::kUnlisted;
    if (wanted == listed) return;
    if (wanted) {
        c.querierIndex_ = queriers_.size();
        queriers_.push_back(&c);
        return;
    }
    const size_t i = c.querierIndex_;
    queriers_[i] = queriers_.back();
    queriers_[i]->querierIndex_ = i;
    queriers_.pop_back();
    c.querierIndex_ = Collider::kUnlisted;
}

// A few waiting colliders cost the step's grid less than building the resting one anew.
constexpr size_t kLeastToSettle = 32;

void PhysicsWorld::buildGrid() {
    // Given a velocity, a move or switched off since the last step.
    for (PhysicsBody* b : stirred_) {
        b->stirQueued = false;
        // A body that has come to rest again by now keeps its colliders where they are.
        if (b->isResting()) continue;
        for (Collider* c : b->colliders())
            wake(*c);
    }
    stirred_.clear();
    const size_t resting = restingColliders_.size();
    // waiting_ still holds the count of the previous build. With 1600 resting colliders, 132
    // waiting ones (32 + 100) or 432 blank entries (32 + 400) start a rebuild; with none resting,
    // 32 of either do.
    if (waiting_ >= kLeastToSettle + resting / 16 || restingBlanks_ >= kLeastToSettle + resting / 4) settle();
    grid_.clear();
    entries_.clear();
    waiting_ = 0;
    for (Collider* c : gridColliders_) {
        const PhysicsBody* body = c->body_;
        // Colliders of a disabled body stay listed but get no entries, so no pair or query finds
        // them.
        if (!body || !body->isEnabled()) continue;
        if (body->isResting()) ++waiting_;
        const b2Body& b = body->body();
        const bool dynamic = body->isDynamic();
        for (const GridShape& s : c->gridShapes_) {
            b2AABB aabb;
            s.shape().ComputeAABB(&aabb, b.GetTransform(), 0);
            grid_.add(boxOf(aabb));
            entries_.push_back({c, &s, &b, c->slot_, gridLayer(c->builtLayer_), dynamic});
        }
    }
    grid_.build();
    gridFresh_ = true;
}

// Box2D's rules for a pair: never on one body, one of them dynamic, layers that meet, shapes that
// overlap where the bodies stand at the start of the step, as Box2D tests its sensors.
void PhysicsWorld::testGridPair(uint32_t slot, int layer, const b2Body& body, bool dynamic,
                                const b2Shape& shape, int child, const GridEntry& e) {
    if (e.body == &body || (!dynamic && !e.dynamic) || e.slot == slot) return;
    if (!layers_->collides(layer, e.layer)) return;
    if (!b2TestOverlap(&shape, child, &e.shape->shape(), 0, body.GetTransform(), e.body->GetTransform()))
        return;
    // Generations are stored in the key's order: for slots 9 and 4, generationA belongs to slot 4.
    // They let reportGridPairs() tell a reused slot from the collider that held it before.
    const uint64_t key = pairKey(slot, e.slot);
    nextPairs_.push_back({key, tracker_->generationOf(lowSlot(key)), tracker_->generationOf(highSlot(key))});
}

// Calls `fn(entry)` for the entries of both grids whose boxes overlap `box`, the step's first.
template <class Fn>
void PhysicsWorld::queryGrids(const ShapeGrid::Box& box, Fn&& fn) const {
    grid_.query(box, [&](uint32_t e) { fn(entries_[e]); });
    restingGrid_.query(box, [&](uint32_t e) {
        // The box of a blanked entry stays in the resting grid until settle(), so blanks must be
        // skipped here.
        if (restingEntries_[e].collider) fn(restingEntries_[e]);
    });
}

void PhysicsWorld::findGridContacts() {
    // Leftover pairs keep the work going even when no collider is listed, since they still have to
    // be ended.
    if (gridColliders_.empty() && restingColliders_.empty() && gridPairs_.empty()) return;
    // Built even if gridFresh_ is set, so the boxes match where the bodies stand now.
    buildGrid();
    nextPairs_.clear();
    for (Collider* q : queriers_) {
        const PhysicsBody* body = q->body_;
        if (!body || !body->isEnabled()) continue;
        const b2Body& b = body->body();
        const bool dynamic = body->isDynamic();
        const int layer = gridLayer(q->builtLayer_);
        for (const b2Fixture* f : q->fixtures_) {
            const b2Shape& shape = *f->GetShape();
            // A chain shape has one child per edge, each with its own box. Several children may
            // find the same entry; the duplicates are removed in reportGridPairs().
            for (int child = 0; child < shape.GetChildCount(); ++child) {
                b2AABB aabb;
                shape.ComputeAABB(&aabb, b.GetTransform(), child);
                queryGrids(widened(aabb), [&](const GridEntry& e) {
                    testGridPair(q->slot_, layer, b, dynamic, shape, child, e);
                });
            }
        }
    }
    // Grid triggers on layers that meet a grid layer ask the grid themselves, each pair once; the
    // resting ones never meet each other, the others find them.
    uint32_t asking = 0;
    // `left & ~(left - 1)` keeps only the lowest set bit, 0b0100 out of 0b1100, so `asking`
    // gathers the grid layers that meet some grid layer.
    for (uint32_t left = layersOnGrid(); left != 0; left &= left - 1)
        if (meetsGrid(std::countr_zero(left))) asking |= left & ~(left - 1);
    for (uint32_t i = 0; asking != 0 && i < entries_.size(); ++i) {
        const GridEntry& a = entries_[i];
        if (!inMaskOf(asking, a.layer)) continue;
        const ShapeGrid::Box& own = grid_.box(i);
        const ShapeGrid::Box wide{own.lower - Vec2{kSlack, kSlack}, own.upper + Vec2{kSlack, kSlack}};
        grid_.query(wide, [&](uint32_t e) {
            // Both entries of a pair would find each other; taking only the later one tests it
            // once and keeps an entry from meeting itself.
            if (e > i) testGridPair(a.slot, a.layer, *a.body, a.dynamic, a.shape->shape(), 0, entries_[e]);
        });
        restingGrid_.query(wide, [&](uint32_t e) {
            const GridEntry& r = restingEntries_[e];
            if (r.collider) testGridPair(a.slot, a.layer, *a.body, a.dynamic, a.shape->shape(), 0, r);
        });
    }
    reportGridPairs();
}

// This step's pairs against the last step's: new ones begin, vanished ones end. A pair whose collider
// was switched off or replaced in between is another pair.
void PhysicsWorld::reportGridPairs() {
    // The generations take part in the order, so one key with different generations counts as two
    // pairs. Both lists need this same order for the merge below.
    auto before = [](const GridPair& x, const GridPair& y) {
        if (x.key != y.key) return x.key < y.key;
        if (x.generationA != y.generationA) return x.generationA < y.generationA;
        return x.generationB < y.generationB;
    };
    auto same = [](const GridPair& x, const GridPair& y) {
        return x.key == y.key && x.generationA == y.generationA && x.generationB == y.generationB;
    };
    std::sort(nextPairs_.begin(), nextPairs_.end(), before);
    // Colliders with several shapes can yield one pair many times; sorting has put the copies side
    // by side.
    nextPairs_.erase(std::unique(nextPairs_.begin(), nextPairs_.end(), same), nextPairs_.end());
    // A slot whose generation moved on no longer stands for the collider in the pair, so ending
    // the pair by slot number would hit the wrong one.
    auto current = [&](const GridPair& p) {
        return tracker_->generationOf(lowSlot(p.key)) == p.generationA &&
               tracker_->generationOf(highSlot(p.key)) == p.generationB;
    };
    // Both sorted lists are walked together. With 1-2 and 1-5 before and 1-5 and 2-3 now, 1-2
    // ends, 1-5 goes on without a call and 2-3 begins.
    size_t o = 0;
    for (const GridPair& p : nextPairs_) {
        while (o < gridPairs_.size() && before(gridPairs_[o], p)) {
            if (current(gridPairs_[o]))
                tracker_->endPair(lowSlot(gridPairs_[o].key), highSlot(gridPairs_[o].key));
            ++o;
        }
        if (o < gridPairs_.size() && same(gridPairs_[o], p)) {
            ++o;
            continue;
        }
        tracker_->beginPair(lowSlot(p.key), highSlot(p.key));
    }
    for (; o < gridPairs_.size(); ++o)
        if (current(gridPairs_[o]))
            tracker_->endPair(lowSlot(gridPairs_[o].key), highSlot(gridPairs_[o].key));
    // Swapping keeps the memory of both vectors for the next step.
    gridPairs_.swap(nextPairs_);
}

void PhysicsWorld::overlapGrid(Vec2 center, float radius, uint32_t layerMask, uint32_t stamp,
                               std::vector<Collider*>& out) {
    if (gridColliders_.empty() && restingColliders_.empty()) return;
    // Entries point at shapes and bodies that may be gone once a collider was unlisted, so a stale
    // grid is rebuilt before it is read.
    if (!gridFresh_) buildGrid();
    b2CircleShape circle;
    circle.m_p = Box2DUnits::vec(center);
    circle.m_radius = Box2DUnits::length(radius);
    b2Transform identity;
    identity.SetIdentity();
    queryGrids({center - Vec2{radius, radius}, center + Vec2{radius, radius}}, [&](const GridEntry& e) {
        // The stamp marks colliders already in `out` for this query, so one with several
        // overlapping shapes is added once.
        if (e.collider->queryStamp_ == stamp || !inMaskOf(layerMask, e.layer)) return;
        if (!b2TestOverlap(&circle, 0, &e.shape->shape(), 0, identity, e.body->GetTransform())) return;
        e.collider->queryStamp_ = stamp;
        out.push_back(e.collider);
    });
}

// `hit` may arrive with a collider already found, and is replaced only by a closer one. `distance`
// must be the length from origin to end, since fractions are turned into world units with it.
void PhysicsWorld::raycastGrid(Vec2 origin, Vec2 end, float distance, uint32_t layerMask, RaycastHit& hit) {
    if (gridColliders_.empty() && restingColliders_.empty()) return;
    if (!gridFresh_) buildGrid();
    b2RayCastInput input;
    input.p1 = Box2DUnits::vec(origin);
    input.p2 = Box2DUnits::vec(end);
    // With a hit at 4 on a ray of 10, shapes beyond fraction 0.4 are not reported.
    input.maxFraction = hit.collider ? hit.distance / distance : 1.0f;
    const ShapeGrid::Box box{{std::min(origin.x, end.x), std::min(origin.y, end.y)},
                             {std::max(origin.x, end.x), std::max(origin.y, end.y)}};
    queryGrids(box, [&](const GridEntry& e) {
        if (!inMaskOf(layerMask, e.layer)) return;
        b2RayCastOutput output;
        if (!e.shape->shape().RayCast(&output, input, e.body->GetTransform(), 0)) return;
        // maxFraction stays as set at the start while `hit` gets closer, so each result is
        // compared again; at equal distance the earlier hit stays.
        if (hit.collider && output.fraction * distance >= hit.distance) return;
        const b2Vec2 point = input.p1 + output.fraction * (input.p2 - input.p1);
        hit = {e.collider,
               Box2DUnits::toWorld(point),
               {output.normal.x, output.normal.y},
               output.fraction * distance};
    });
}

}  // namespace engine
