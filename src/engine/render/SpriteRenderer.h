#pragma once

#include <optional>

#include "engine/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws a sprite at its world size (region / pixelsPerUnit), around its pivot, through the object's
// world transform. With no sprite but a size it draws a flat rectangle of its colour.
class SpriteRenderer final : public BehaviourOf<SpriteRenderer, Renderable> {
public:
    SpritePtr sprite;
    Color color;               // tint, alpha included
    bool flipX = false;        // mirrors about the pivot
    std::optional<Vec2> size;  // world units, stretching the sprite; none: the sprite's own

    void draw(RenderContext& ctx) const override;

protected:
    std::optional<Rect> boundsThrough(const Affine2D& model) const override;
    bool reshaped() const override;

private:
    // What the bounds were last worked out for. It holds the sprite, so that no other can take its
    // address meanwhile.
    struct Shape {
        SpritePtr sprite;
        std::optional<Vec2> size;
        bool flipX = false;
    };

    // Local size and pivot of the drawn quad; false when there is nothing to draw.
    bool quad(Vec2& localSize, Vec2& pivot) const;

    mutable Shape boundShape_;
};

}  // namespace engine
