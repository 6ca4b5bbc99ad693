/*
 * Scrolls by moving the content object vertically behind a fixed viewport. scrollTo() is where the
 * offset is clamped and the content placed; drag() converts its distance first, and update()
 * repeats the call to follow changes in content height.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

namespace {

// The rect an item of the list occupies in its own local units; a point when it paints nothing.
Rect itemRect(const GameObject& item) {
    // The graphic's own rect is used because its hitRect() is empty when it doesn't take the
    // pointer.
    if (const Graphic* g = item.getComponent<Graphic>()) return g->localRect();
    if (const RaycastTarget* t = item.getComponent<RaycastTarget>()) return t->hitRect();
    return {};
}

}  // namespace

void ScrollList::start() {
    placeContent();
}

void ScrollList::update() {
    // Clamps again, so the offset falls back when items go away.
    scrollTo(offset_);
}

float ScrollList::effectiveContentHeight() const {
    if (contentHeight > 0.0f || !content) return contentHeight;
    float depth = 0.0f;
    for (const GameObject* item : content->children()) {
        if (!item->activeSelf()) continue;
        // Items hang below the content's origin, so bottoms are negative: y = -150 with a centred
        // height of 100 at scale 1 reaches -200, a depth of 200.
        float bottom = item->localPosition().y + itemRect(*item).y * item->localScale().y;
        depth = std::max(depth, -bottom);
    }
    return depth;
}

float ScrollList::maxScrollOffset() const {
    // Never below 0, as std::clamp needs an upper bound no lower than its lower one.
    return std::max(0.0f, effectiveContentHeight() - size.y);
}

void ScrollList::scrollTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, maxScrollOffset());
    placeContent();
}

void ScrollList::drag(float canvasDeltaY) {
    float scaleY = gameObject().lossyScale().y;
    if (scaleY == 0.0f) return;
    // At a vertical scale of 2, dragging 10 canvas units scrolls 5 local ones.
    scrollBy(canvasDeltaY / scaleY);
}

void ScrollList::placeContent() {
    if (!content) return;
    Vec3 p = content->localPosition();
    // The viewport's top edge in local units; a larger offset lifts the content above it.
    float top = (1.0f - pivot.y) * size.y;
    content->setLocalPosition({p.x, top + offset_, p.z});
}

Rect ScrollList::viewportOnCanvas(const Affine2D& view) const {
    Affine2D m = view * Affine2D::of(gameObject());
    Rect r = rectAround(size, pivot);
    Vec2 corners[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x + r.w, r.y + r.h}),
                       m.apply({r.x, r.y + r.h})};
    // A rotated viewport yields the upright box around its corners, which is larger than the
    // viewport itself.
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool ScrollList::viewportContains(Vec2 worldPoint) const {
    // Testing in local space respects rotation, unlike the box above.
    Vec2 local = Affine2D::of(gameObject()).inverse().apply(worldPoint);
    return rectAround(size, pivot).contains(local);
}

}  // namespace engine
