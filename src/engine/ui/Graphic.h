#pragma once

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "engine/ui/RaycastTarget.h"

namespace engine {

// Base of the widgets that paint a rect: a colour, a size around a pivot, and whether the rect takes
// the pointer. The widget's object position is the pivot's place. The scene renderer hands each one
// the alpha of the canvas groups above it and the clip of its scroll lists in the RenderContext.
class Graphic : public Renderable, public RaycastTarget {
public:
    Color color;
    Vec2 size{100.0f, 100.0f};  // local units
    Vec2 pivot{0.5f, 0.5f};     // 0..1 of the rect, from its bottom-left
    bool raycastTarget = true;
    // Multiplied into the colour; a Button sets it on its target for the pressed and disabled looks.
    Color stateTint = Color::white();

    Rect localRect() const { return rectAround(size, pivot); }
    Rect hitRect() const override { return raycastTarget ? localRect() : Rect{}; }

protected:
    Color tintedColor() const { return color * stateTint; }
};

}  // namespace engine
