#pragma once

#include <algorithm>
#include <optional>

#include "engine/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/CanvasShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawnText.h"
#include "engine/render/Sprite.h"

namespace engine {

class FontRasterizer;

// What a renderable needs to draw itself: where its units land on the canvas, the alpha of the canvas
// groups above it, the clip of an enclosing scroll list.
struct RenderContext {
    DrawList& out;
    Affine2D view;  // world units (or a screen canvas's own units) to canvas units
    float alpha = 1.0f;
    std::optional<Rect> clip = std::nullopt;
    FontRasterizer* fonts = nullptr;
    float canvasHalfWidth = CanvasShape::kReferenceWidth * 0.5f;
    // Where labels list what they draw, when the frame's texts are asked for.
    DrawnTexts* texts = nullptr;
    // The drawn object's local-to-world map as the renderer keeps it; none: worked out from the object.
    const Affine2D* objectModel = nullptr;
    // Armatures may show the pose that another of the same data made for the same moment of a clip.
    bool sharedPoses = true;

    Affine2D modelOf(const GameObject& object) const {
        return objectModel ? *objectModel : Affine2D::of(object);
    }

    // A sprite (or, with none, a flat rectangle) of `size` local units around `pivot`, through
    // `model` (local to world). `uvRight` crops the right side: 1 draws it whole.
    void drawSprite(const Sprite* sprite, const Affine2D& model, Vec2 size, Vec2 pivot, Color color,
                    bool flipX = false, float uvRight = 1.0f) const;

    // True for corners (canvas units) that lie wholly to one side of the canvas: the window never
    // shows them, so they are dropped before the rest of the quad is made.
    bool offCanvas(const Vec2 (&corners)[4]) const {
        constexpr float kHalfHeight = CanvasShape::kHeight * 0.5f;
        const Extent e = Extent::of(corners);
        return e.right < -canvasHalfWidth || e.left > canvasHalfWidth || e.top < -kHalfHeight ||
               e.bottom > kHalfHeight;
    }
};

}  // namespace engine
