#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/CanvasShape.h"

namespace engine {

// An orthographic view of the world centred on its object, over the scene's whole canvas:
// orthographicSize world units above and below the centre and the canvas's aspect times that to each
// side, so that a wider window shows more of the world across.
class Camera final : public BehaviourOf<Camera> {
public:
    float orthographicSize = 5.0f;  // half the view height, world units
    Color backgroundColor = Color::black();

    // The first active and enabled camera of the scene in tree order; none when there is none.
    static Camera* main(Scene& scene);

    // Width and height of the view, world units.
    Vec2 viewSize() const;
    // World-space box that holds everything the camera sees.
    Rect viewRect() const;

    Affine2D worldToCanvas() const;
    Vec2 worldToCanvas(Vec2 world) const { return worldToCanvas().apply(world); }
    Vec2 canvasToWorld(Vec2 canvas) const;
    // Viewport points run 0..1 across the view, (0, 0) at the bottom-left.
    Vec2 viewportToWorld(Vec2 viewport) const;
    Vec2 worldToViewport(Vec2 world) const;

    void onEnable() override;
    void onDisable() override;

private:
    float halfHeight() const;
    const CanvasShape& canvas() const;
};

}  // namespace engine
