#pragma once

#include "engine/Behaviour.h"
#include "engine/render/Affine2D.h"
#include "engine/render/ClipRegion.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

// A vertical list on a viewport object: the `content` child scrolls by drag and wheel, and widgets
// under the viewport are clipped to it. At offset 0 the content's origin sits on the viewport's top
// edge and its items hang below it (negative y).
class ScrollList final : public BehaviourOf<ScrollList, ClipRegion>, public RaycastTarget {
public:
    Ref<GameObject> content;
    Vec2 size{400.0f, 600.0f};  // the viewport, local units
    Vec2 pivot{0.5f, 0.5f};
    float contentHeight = 0.0f;  // local units; 0 measures the content's children
    float wheelStep = 80.0f;     // local units per wheel notch
    bool raycastTarget = true;   // drags on empty parts of the viewport scroll too

    void start() override;
    // Keeps the offset in range when the content grows or shrinks.
    void update() override;
    Rect hitRect() const override { return raycastTarget ? rectAround(size, pivot) : Rect{}; }
    // The viewport on the canvas; lists live on screen canvases, whose units are canvas units.
    Rect clipRect() const override { return viewportOnCanvas(Affine2D{}); }

    // Local units the content has moved up from the top position.
    float scrollOffset() const { return offset_; }
    float maxScrollOffset() const;
    void scrollTo(float offset);
    void scrollBy(float delta) { scrollTo(offset_ + delta); }
    void scrollToTop() { scrollTo(0.0f); }
    // The content follows a finger that moved `canvasDeltaY` canvas units (up is positive).
    void drag(float canvasDeltaY);
    // Positive notches scroll towards the top.
    void wheel(float notches) { scrollBy(-notches * wheelStep); }

    // `contentHeight`, or the depth of the lowest bottom edge among the content's active children.
    float effectiveContentHeight() const;
    // Axis-aligned bounds of the viewport on the canvas, through `view`.
    Rect viewportOnCanvas(const Affine2D& view) const;
    bool viewportContains(Vec2 worldPoint) const;

private:
    void placeContent();

    float offset_ = 0.0f;
};

}  // namespace engine
