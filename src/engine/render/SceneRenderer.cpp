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
            if (over.w * over.h < area * 0.5f) continue;
            const Rect whole = boundsOf(q);
            const bool dialogVeil = whole.w * whole.h >= canvasArea * 0.9f;
            if (!q.texture && q.color.a < kHidingAlpha && !dialogVeil) {
                text.fill = seenThrough(text.fill, q.color);
                if (text.outline) text.outline = seenThrough(*text.outline, q.color);
                continue;
            }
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
    collect(scene.root(), Walk{-1, 1.0f, std::nullopt});

    // Sorting by (order, tree sequence) is a stable sort that needs no scratch buffer.
    std::sort(world_.begin(), world_.end(), before<WorldEntry>);
    if (Camera* camera = Camera::main(scene)) {
        Affine2D view = camera->worldToCanvas();
        Rect seen = camera->viewRect();
        for (const WorldEntry& entry : world_) {
            if (!entry.renderable) {
                drawGroup(groups_[entry.group], out, view, fonts, texts);
                continue;
            }
            if (auto bounds = entry.renderable->worldBounds(); bounds && !overlaps(*bounds, seen)) {
                ++culled_;
                continue;
            }
            RenderContext ctx{out, view, 1.0f, std::nullopt, fonts, out.canvasWidth() * 0.5f, texts};
            entry.renderable->draw(ctx);
        }
    }

    for (uint32_t i = 0; i < groups_.size(); ++i)
        if (!groups_[i].worldSpace) screenOrder_.push_back(i);
    std::sort(screenOrder_.begin(), screenOrder_.end(),
              [this](uint32_t a, uint32_t b) { return before(groups_[a], groups_[b]); });
    for (uint32_t index : screenOrder_)
        drawGroup(groups_[index], out, Affine2D{}, fonts, texts);
    if (texts) markCovered(out, *texts);
    batches_.apply(out);
}

void SceneRenderer::collect(const GameObject& object, Walk walk) {
    if (!object.activeInHierarchy()) return;
    const uint8_t roles = object.renderRoles();
    int opened = -1;
    for (size_t i = 0; (roles & kGroupingRoles) && i < object.behaviourCount(); ++i) {
        const Behaviour* b = object.behaviour(i);
        const Behaviour::RenderRole role = b->renderRole();
        if (role == Behaviour::RenderRole::Canvas) {
            const auto* canvas = static_cast<const Canvas*>(b);
            if (!canvas->enabled()) return;
            // A canvas inside another one draws as part of the outer one.
            if (walk.group >= 0) continue;
            opened = static_cast<int>(groups_.size());
            walk.group = opened;
            groups_.push_back({canvas->sortingOrder, sequence_++, canvas->worldSpace,
                               static_cast<uint32_t>(items_.size()), 0});
            if (canvas->worldSpace)
                world_.push_back(
                    {canvas->sortingOrder, groups_.back().sequence, nullptr, static_cast<uint32_t>(opened)});
        } else if (role == Behaviour::RenderRole::CanvasGroup) {
            if (b->enabled()) walk.alpha *= static_cast<const CanvasGroup*>(b)->alpha;
        } else if (role == Behaviour::RenderRole::ClipRegion && b->enabled()) {
            Rect r = static_cast<const ClipRegion*>(b)->clipRect();
            walk.clip = walk.clip ? intersect(*walk.clip, r) : r;
        }
    }
    if (roles & bit(Behaviour::RenderRole::Renderable)) collectBehaviours(object, walk);
    for (GameObject* child : object.children())
        collect(*child, walk);
    if (opened >= 0) groups_[opened].count = static_cast<uint32_t>(items_.size()) - groups_[opened].first;
}

void SceneRenderer::collectBehaviours(const GameObject& object, const Walk& walk) {
    for (size_t i = 0; i < object.behaviourCount(); ++i) {
        const Behaviour* b = object.behaviour(i);
        if (b->renderRole() != Behaviour::RenderRole::Renderable || !b->enabled()) continue;
        const auto* r = static_cast<const Renderable*>(b);
        if (walk.group < 0)
            world_.push_back({r->sortingOrder, sequence_++, r, 0});
        else
            items_.push_back({r, walk.alpha, walk.clip});
    }
}

void SceneRenderer::drawGroup(const Group& group, DrawList& out, const Affine2D& view, FontRasterizer* fonts,
                              DrawnTexts* texts) const {
    for (uint32_t i = group.first; i < group.first + group.count; ++i) {
        const Item& item = items_[i];
        RenderContext ctx{out, view, item.alpha, item.clip, fonts, out.canvasWidth() * 0.5f, texts};
        item.renderable->draw(ctx);
    }
}

}  // namespace engine
