/*
 * Routes pointer, wheel and back input to the widgets of the screen canvases. Hits are found by
 * walking the tree in painting order with a later match replacing an earlier one, so what is drawn
 * on top wins. A pointer's press record can hold both a button and a list: moving far enough gives
 * the press to the list, and otherwise the release may click the button. process() drives this and
 * drops stale records before it handles the pointers.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/Scene.h"
#include "engine/render/Affine2D.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct CanvasEntry {
    GameObject* object;
    int sortingOrder;
};

// Top-level screen canvases; as the renderer draws them, a canvas inside another is part of it and a
// disabled one shows nothing under it.
void collectCanvases(GameObject& o, std::vector<CanvasEntry>& out) {
    if (!o.activeInHierarchy()) return;
    if (const Canvas* c = o.getComponent<Canvas>()) {
        // A world-space or disabled canvas is left out, and in either case the walk stops here.
        if (c->enabled() && !c->worldSpace) out.push_back({&o, c->sortingOrder});
        return;
    }
    for (GameObject* child : o.children())
        collectCanvases(*child, out);
}

// The screen canvases in drawing order: by sorting order, then tree order.
std::vector<CanvasEntry> canvasesInDrawingOrder(Scene& scene) {
    std::vector<CanvasEntry> canvases;
    collectCanvases(scene.root(), canvases);
    // Stability keeps tree order among equals: orders 1, 0, 1 come out as the second, first and
    // third canvas.
    std::stable_sort(canvases.begin(), canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return canvases;
}

// Walks one canvas in painting order, so the last one found is the top-most.
void searchBack(GameObject& o, BackAction*& found) {
    if (!o.activeInHierarchy()) return;
    if (auto* canvas = o.getComponent<Canvas>(); canvas && !canvas->enabled()) return;
    if (auto* back = o.getComponent<BackAction>(); back && back->enabled()) found = back;
    for (GameObject* child : o.children())
        searchBack(*child, found);
}

// A transform scaled to zero has no inverse; the returned point counts only when `invertible`
// comes back true.
Vec2 toLocal(const GameObject& o, Vec2 point, bool& invertible) {
    Affine2D m = Affine2D::of(o);
    invertible = m.a * m.d - m.b * m.c != 0.0f;
    return m.inverse().apply(point);
}

bool targetHits(const Behaviour& b, const GameObject& o, Vec2 point) {
    auto* target = dynamic_cast<const RaycastTarget*>(&b);
    if (!target || !b.enabled()) return false;
    Rect r = target->hitRect();
    if (RaycastTarget::isEmpty(r)) return false;
    bool invertible = false;
    Vec2 local = toLocal(o, point, invertible);
    return invertible && r.contains(local);
}

// Walks one canvas in painting order, so the last hit is the top-most.
void search(GameObject& o, Vec2 point, float alpha, GameObject*& hit) {
    // The behaviours are passed over twice: first to decide whether this subtree can be hit at
    // all, and only then to test its targets. `alpha` is a copy, so a group does not affect its
    // siblings.
    if (!o.activeInHierarchy()) return;
    for (size_t i = 0; i < o.behaviourCount(); ++i) {
        const Behaviour* b = o.behaviour(i);
        // Comes before the enabled check because a disabled canvas hides its subtree, while a
        // disabled group or list is merely ignored.
        if (auto* canvas = dynamic_cast<const Canvas*>(b); canvas && !canvas->enabled()) return;
        if (!b->enabled()) continue;
        if (auto* group = dynamic_cast<const CanvasGroup*>(b)) {
            if (!group->blocksRaycasts) return;
            alpha *= group->alpha;
        } else if (auto* list = dynamic_cast<const ScrollList*>(b); list && !list->viewportContains(point)) {
            return;
        }
    }
    // Half-transparent groups still take hits: two at 0.5 give 0.25, which passes.
    if (alpha <= 0.0f) return;
    for (size_t i = 0; i < o.behaviourCount(); ++i)
        if (targetHits(*o.behaviour(i), o, point)) hit = &o;
    for (GameObject* child : o.children())
        search(*child, point, alpha, hit);
}

// The nearest active and enabled T on `o` or above it.
template <class T>
T* nearestAbove(GameObject* o) {
    for (; o; o = o->parent()) {
        T* t = o->getComponent<T>();
        if (t && t->isActiveAndEnabled()) return t;
    }
    return nullptr;
}

}  // namespace

GameObject* UiEventSystem::hitTest(Scene& scene, Vec2 canvasPos) {
    GameObject* hit = nullptr;
    for (const CanvasEntry& entry : canvasesInDrawingOrder(scene)) {
        GameObject* canvas = entry.object;
        // search() starts at the canvas, so groups higher up must be accounted for here.
        const GameObject* above = canvas->parent();
        if (above && !CanvasGroup::blocksRaycastsOf(*above)) continue;
        float alpha = above ? CanvasGroup::alphaOf(*above) : 1.0f;
        search(*canvas, canvasPos, alpha, hit);
    }
    return hit;
}

BackAction* UiEventSystem::backTarget(Scene& scene) {
    BackAction* found = nullptr;
    for (const CanvasEntry& entry : canvasesInDrawingOrder(scene))
        searchBack(*entry.object, found);
    return found;
}

// Takes the first non-empty hit rect, then a graphic's rect, then the bare position. A rect at
// (-50, -20) sized 100 by 40 has its centre at the local origin.
Vec2 UiEventSystem::canvasCenterOf(const GameObject& object) {
    std::optional<Rect> area;
    for (size_t i = 0; i < object.behaviourCount() && !area; ++i) {
        auto* target = dynamic_cast<const RaycastTarget*>(object.behaviour(i));
        if (target && !RaycastTarget::isEmpty(target->hitRect())) area = target->hitRect();
    }
    if (!area)
        if (const Graphic* g = object.getComponent<Graphic>()) area = g->localRect();
    if (!area) return object.position().xy();
    return Affine2D::of(object).apply({area->x + area->w * 0.5f, area->y + area->h * 0.5f});
}

// Still answers after the release, until the pointer leaves the input and process() drops the
// record.
GameObject* UiEventSystem::pressTargetOf(int64_t pointerId) const {
    for (const Press& p : presses_)
        if (p.pointer == pointerId) return p.target.get();
    return nullptr;
}

bool UiEventSystem::isDragging() const {
    return std::any_of(presses_.begin(), presses_.end(), [](const Press& p) { return p.dragging; });
}

UiEventSystem::Press* UiEventSystem::pressOf(int64_t pointerId) {
    for (Press& p : presses_)
        if (p.pointer == pointerId) return &p;
    return nullptr;
}

void UiEventSystem::process(Scene& scene) {
    const Input& input = scene.input();
    // Presses of pointers that went up unseen (a cleared input) are dropped.
    std::erase_if(presses_, [&input](const Press& p) {
        const Pointer* pointer = input.findPointer(p.pointer);
        if (pointer) return false;
        if (Button* b = p.button.get()) b->setPressed(false);
        return true;
    });
    for (const Pointer& pointer : input.pointers()) {
        // This order lets a pointer that goes down and up within one frame still click. The record
        // is looked up after press() because adding one can move the others in memory.
        if (pointer.pressed) press(scene, pointer.id, pointer.pressPosition);
        if (Press* p = pressOf(pointer.id)) move(*p, pointer.position);
        if (pointer.released) release(scene, pointer.id, pointer.position);
    }
    if (input.wheelDelta() != 0.0f)
        if (ScrollList* list = nearestAbove<ScrollList>(hitTest(scene, input.pointerPosition())))
            list->wheel(input.wheelDelta());
    if (input.wasBackPressed())
        if (BackAction* back = backTarget(scene)) back->goBack();
}

void UiEventSystem::press(Scene& scene, int64_t pointerId, Vec2 at) {
    Press* p = pressOf(pointerId);
    // A pointer that presses again without a release must let go of its old button before the
    // record is overwritten.
    if (p)
        cancelButtonPress(*p);
    else
        p = &presses_.emplace_back();
    GameObject* hit = hitTest(scene, at);
    *p = Press{};
    p->pointer = pointerId;
    p->target = hit;
    p->scroll = nearestAbove<ScrollList>(hit);
    p->pressPosition = at;
    p->lastPosition = at;
    pressTarget_ = hit;
    Button* button = nearestAbove<Button>(hit);
    if (!button || !button->isInteractable()) return;
    p->button = button;
    button->setPressed(true);
}

void UiEventSystem::move(Press& p, Vec2 to) {
    ScrollList* list = p.scroll.get();
    if (!list || !list->isActiveAndEnabled()) return;
    if (!p.dragging) {
        // Sideways travel counts towards the threshold too. `lastPosition` is still the press
        // position until a drag begins, so the first drag step covers the whole vertical distance
        // and the content catches up with the finger.
        if ((to - p.pressPosition).length() < kDragThreshold) return;
        p.dragging = true;
        cancelButtonPress(p);
    }
    list->drag(to.y - p.lastPosition.y);
    p.lastPosition = to;
}

void UiEventSystem::release(Scene& scene, int64_t pointerId, Vec2 at) {
    Press* p = pressOf(pointerId);
    if (!p) return;
    // Empty once a drag has begun, which is why scrolling does not end in a click.
    Button* button = p->button.get();
    p->button = nullptr;
    p->scroll = nullptr;
    p->dragging = false;
    if (!button) return;
    button->setPressed(false);
    if (!button->isActiveAndEnabled() || !button->isInteractable()) return;
    // The button is compared and not the hit object, so sliding between two children of one button
    // still clicks.
    if (nearestAbove<Button>(hitTest(scene, at)) != button) return;
    button->click();
}

void UiEventSystem::cancelButtonPress(Press& p) {
    if (Button* b = p.button.get()) b->setPressed(false);
    p.button = nullptr;
}

}  // namespace engine
