/*
 * Walks the scene tree once, gathering what is to be drawn into flat lists, then draws from those
 * lists. collect() fills world_ with renderables outside canvases and with world-space canvases,
 * and groups_ and items_ with canvases and their contents; world entries and groups share one
 * running sequence, which records tree order. Entries refer to each other by index, so these lists
 * must not be reordered between collecting and drawing; sorting works on separate index lists.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ClipRegion.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

namespace {

bool overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

// Rectangles that lie apart give a zero width or height, not a negative one, so two negative sides
// cannot multiply into a positive area in markCovered(). For x spans 0..2 and 5..8, left is 5,
// right is 2 and the width becomes 0.
Rect intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w), top = std::min(a.y + a.h, b.y + b.h);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

constexpr uint8_t bit(Behaviour::RenderRole role) {
    return static_cast<uint8_t>(1u << static_cast<unsigned>(role));
}

// Roles that change how an object's subtree draws.
constexpr uint8_t kGroupingRoles = bit(Behaviour::RenderRole::Canvas) |
                                   bit(Behaviour::RenderRole::CanvasGroup) |
                                   bit(Behaviour::RenderRole::ClipRegion);

constexpr uint32_t kUnranked = UINT32_MAX;

// The walk waits on memory more than on anything else: a crowd's objects lie all over the heap, so each
// is asked for a few children ahead.
constexpr size_t kPrefetchAhead = 4;

void prefetch(const GameObject* object) {
    const char* at = reinterpret_cast<const char*>(object);
    for (size_t line = 0; line < sizeof(GameObject); line += 64)
        __builtin_prefetch(at + line);
}

// No two entries of a list share a sequence within a frame, so ties never remain and std::sort,
// which is not stable, still gives one definite order.
template <class T>
bool before(const T& a, const T& b) {
    return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
}

// A picture this faint leaves what lies under it readable as it was; a flat fill this solid hides it.
constexpr float kCoveringAlpha = 0.3f;
constexpr float kHidingAlpha = 0.9f;

Rect boundsOf(const Quad& q) {
    float left = q.corners[0].x, right = left, bottom = q.corners[0].y, top = bottom;
    for (const Vec2& c : q.corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    const Rect r{left, bottom, right - left, top - bottom};
    return q.clip ? intersect(r, *q.clip) : r;
}

// The veil is mixed over the fill by its alpha, while the fill keeps its own: white under black at
// 0.25 becomes 0.75 in each channel.
Color seenThrough(Color fill, Color veil) {
    const float a = veil.a;
    return {fill.r * (1 - a) + veil.r * a, fill.g * (1 - a) + veil.g * a, fill.b * (1 - a) + veil.b * a,
            fill.a};
}

// Each later quad over half a text or more: a flat veil tints its fill as seen; a picture, a solid
// fill or a veil over the whole canvas (a dialog's, which sets what lies under it aside) covers it.
void markCovered(const DrawList& list, DrawnTexts& texts) {
    const std::vector<Quad>& quads = list.quads();
    const float canvasArea = list.canvasWidth() * CanvasShape::kHeight;
    for (DrawnText& text : texts) {
        const float area = text.box.w * text.box.h;
        for (size_t i = text.quadsBefore; i < quads.size() && !text.covered; ++i) {
            const Quad& q = quads[i];
            if (q.color.a <= 0.0f) continue;
            const Rect over = intersect(boundsOf(q), text.box);
            // Each quad is judged alone: two that hide 40% of the text each do not add up to a
            // cover.
            if (over.w * over.h < area * 0.5f) continue;
            const Rect whole = boundsOf(q);
            const bool dialogVeil = whole.w * whole.h >= canvasArea * 0.9f;
            if (!q.texture && q.color.a < kHidingAlpha && !dialogVeil) {
                text.fill = seenThrough(text.fill, q.color);
                if (text.outline) text.outline = seenThrough(*text.outline, q.color);
                continue;
            }
            // A picture at alpha 0.2 leaves the text uncovered and the search goes on; a flat fill
            // at 0.95, or a full-canvas veil at 0.5, covers it.
            text.covered = q.color.a >= kCoveringAlpha;
        }
    }
}

}  // namespace

void SceneRenderer::render(Scene& scene, DrawList& out, FontRasterizer* fonts, DrawnTexts* texts) {
    out.clear();
    if (texts) texts->clear();
    out.setCanvasWidth(scene.canvas().width);
    world_.clear();
    groups_.clear();
    items_.clear();
    screenOrder_.clear();
    sequence_ = 0;
    culled_ = 0;
    collect(scene.root(), Walk{-1, 1.0f, std::nullopt, 0});

    sortWorld();
    // Without a main camera neither world renderables nor world-space canvases are drawn, but the
    // screen canvases below still are.
    if (Camera* camera = Camera::main(scene)) {
        Affine2D view = camera->worldToCanvas();
        Rect seen = camera->viewRect();
        for (uint32_t index : depth_)
            drawWorld(world_[index], out, view, seen, fonts, texts);
    }

    for (uint32_t i = 0; i < groups_.size(); ++i)
        if (!groups_[i].worldSpace) screenOrder_.push_back(i);
    std::sort(screenOrder_.begin(), screenOrder_.end(),
              [this](uint32_t a, uint32_t b) { return before(groups_[a], groups_[b]); });
    for (uint32_t index : screenOrder_)
        drawGroup(groups_[index], out, Affine2D{}, fonts, texts);
    // quadsBefore is an index in drawing order, so covering must be worked out before the batches
    // regroup the quads.
    if (texts) markCovered(out, *texts);
    batches_.apply(out);
}

void SceneRenderer::drawWorld(const WorldEntry& entry, DrawList& out, const Affine2D& view, const Rect& seen,
                              FontRasterizer* fonts, DrawnTexts* texts) {
    if (!entry.renderable) {
        drawGroup(groups_[entry.group], out, view, fonts, texts);
        return;
    }
    // Outside a canvas, alpha groups and clip regions have no effect: the entry carries neither,
    // and the context starts with full alpha and no clip.
    RenderContext ctx{out, view, 1.0f, std::nullopt, fonts, out.canvasWidth() * 0.5f, texts};
    if (incremental()) {
        const Renderable::Placement& placed = entry.renderable->placement(entry.pose);
        if (placed.bounds && !overlaps(*placed.bounds, seen)) {
            ++culled_;
            return;
        }
        ctx.objectModel = &placed.model;
    } else {
        ctx.sharedPoses = false;
        if (auto bounds = entry.renderable->worldBounds(); bounds && !overlaps(*bounds, seen)) {
            ++culled_;
            return;
        }
    }
    entry.renderable->draw(ctx);
}

// Sorting by (order, tree sequence) is a stable sort by order. Most frames move few renderables in it,
// so the last frame's order, mended by insertion, costs about one comparison for each.
void SceneRenderer::sortWorld() {
    const uint32_t n = static_cast<uint32_t>(world_.size());
    depth_.clear();
    if (!incremental()) {
        for (uint32_t i = 0; i < n; ++i)
            depth_.push_back(i);
        std::sort(depth_.begin(), depth_.end(),
                  [this](uint32_t a, uint32_t b) { return before(world_[a], world_[b]); });
        return;
    }
    // One slot for each place in the last frame's order. Entries found there return to their old
    // places and the rest go to fresh_, so each index lands in exactly one list. With A, B, C last
    // time and C, A, D now, the slots hold A, none, C, and depth_ starts as A, C, D.
    slots_.assign(ranked_.size(), kUnranked);
    fresh_.clear();
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t was = rank(world_[i]);
        // The rank is only a hint: one left by another renderer, or by whatever lived at that address
        // before, merely starts the entry elsewhere.
        if (was < slots_.size() && ranked_[was] == identity(world_[i]) && slots_[was] == kUnranked)
            slots_[was] = i;
        else
            fresh_.push_back(i);
    }
    for (uint32_t slot : slots_)
        if (slot != kUnranked) depth_.push_back(slot);
    depth_.insert(depth_.end(), fresh_.begin(), fresh_.end());
    insertionSort();
    ranked_.resize(n);
    for (uint32_t k = 0; k < n; ++k) {
        ranked_[k] = identity(world_[depth_[k]]);
        rank(world_[depth_[k]]) = k;
    }
}

void SceneRenderer::insertionSort() {
    const auto earlier = [this](uint32_t a, uint32_t b) { return before(world_[a], world_[b]); };
    // A screen that opens brings many entries at once: past this many moves a full sort is cheaper.
    const size_t budget = 8 * depth_.size() + 64;
    // With 100 entries the budget is 864 moves. It is checked once an entry is in place, so depth_
    // still holds each index once when the full sort takes over.
    size_t moves = 0;
    for (size_t i = 1; i < depth_.size(); ++i) {
        const uint32_t v = depth_[i];
        size_t j = i;
        for (; j > 0 && earlier(v, depth_[j - 1]); --j)
            depth_[j] = depth_[j - 1];
        depth_[j] = v;
        moves += i - j;
        if (moves > budget) {
            std::sort(depth_.begin(), depth_.end(), earlier);
            return;
        }
    }
}

// ranked_ keeps these addresses past the frame, when the object may be gone, so they may be
// compared but not dereferenced.
const void* SceneRenderer::identity(const WorldEntry& entry) const {
    if (entry.renderable) return entry.renderable;
    return groups_[entry.group].canvas;
}

uint32_t& SceneRenderer::rank(const WorldEntry& entry) const {
    if (entry.renderable) return entry.renderable->depthRank_;
    return groups_[entry.group].canvas->depthRank_;
}

// The walk state is passed by value, so what an object adds to it reaches its own subtree and not
// its siblings. The pose is the largest stamp on the path: a parent at 7 and a child at 3 give the
// child 7.
void SceneRenderer::collect(const GameObject& object, Walk walk) {
    if (!object.activeInHierarchy()) return;
    walk.pose = std::max(walk.pose, object.transformStamp());
    const uint8_t roles = object.renderRoles();
    int opened = -1;
    for (size_t i = 0; (roles & kGroupingRoles) && i < object.behaviourCount(); ++i) {
        const Behaviour* b = object.behaviour(i);
        const Behaviour::RenderRole role = b->renderRole();
        if (role == Behaviour::RenderRole::Canvas) {
            const auto* canvas = static_cast<const Canvas*>(b);
            // This ends the whole subtree, and it comes before the nesting test, so a disabled
            // inner canvas hides its contents too.
            if (!canvas->enabled()) return;
            // A canvas inside another one draws as part of the outer one.
            if (walk.group >= 0) continue;
            opened = static_cast<int>(groups_.size());
            walk.group = opened;
            // The group's items begin at the current end of items_; the count stays 0 until the
            // children have been walked. A world-space canvas shares its sequence with its world
            // entry.
            groups_.push_back({canvas->sortingOrder, sequence_++, canvas->worldSpace,
                               static_cast<uint32_t>(items_.size()), 0, canvas});
            if (canvas->worldSpace)
                world_.push_back({canvas->sortingOrder, groups_.back().sequence, nullptr,
                                  static_cast<uint32_t>(opened), walk.pose});
        } else if (role == Behaviour::RenderRole::CanvasGroup) {
            if (b->enabled()) walk.alpha *= static_cast<const CanvasGroup*>(b)->alpha;
        } else if (role == Behaviour::RenderRole::ClipRegion && b->enabled()) {
            Rect r = static_cast<const ClipRegion*>(b)->clipRect();
            walk.clip = walk.clip ? intersect(*walk.clip, r) : r;
        }
    }
    // Runs after the loop above, so a canvas, alpha group or clip on this object applies to its
    // own renderables wherever it stands in the behaviour list.
    if (roles & bit(Behaviour::RenderRole::Renderable)) collectBehaviours(object, walk);
    if (incremental()) {
        const std::vector<GameObject*>& children = object.activeChildren();
        for (size_t i = 0; i < children.size(); ++i) {
            if (i + kPrefetchAhead < children.size()) prefetch(children[i + kPrefetchAhead]);
            collect(*children[i], walk);
        }
    } else {
        for (GameObject* child : object.children())
            collect(*child, walk);
    }
    // A nested canvas opens no group, so the items added since then all belong to this one and
    // form an unbroken run.
    if (opened >= 0) groups_[opened].count = static_cast<uint32_t>(items_.size()) - groups_[opened].first;
}

void SceneRenderer::collectBehaviours(const GameObject& object, const Walk& walk) {
    for (size_t i = 0; i < object.behaviourCount(); ++i) {
        const Behaviour* b = object.behaviour(i);
        if (b->renderRole() != Behaviour::RenderRole::Renderable || !b->enabled()) continue;
        const auto* r = static_cast<const Renderable*>(b);
        // Items need no sequence: their position in items_ is already tree order, and drawGroup()
        // keeps it.
        if (walk.group < 0)
            world_.push_back({r->sortingOrder, sequence_++, r, 0, walk.pose});
        else
            items_.push_back({r, walk.alpha, walk.clip, walk.pose});
    }
}

void SceneRenderer::drawGroup(const Group& group, DrawList& out, const Affine2D& view, FontRasterizer* fonts,
                              DrawnTexts* texts) const {
    for (uint32_t i = group.first; i < group.first + group.count; ++i) {
        const Item& item = items_[i];
        RenderContext ctx{out, view, item.alpha, item.clip, fonts, out.canvasWidth() * 0.5f, texts};
        // Only the map is taken from the placement; its bounds are not tested, so canvas contents
        // never add to the culled count.
        if (incremental())
            ctx.objectModel = &item.renderable->placement(item.pose).model;
        else
            ctx.sharedPoses = false;
        item.renderable->draw(ctx);
    }
}

}  // namespace engine
