#pragma once

#include <cstdint>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A behaviour that paints. The scene renderer calls draw() once a frame for every active and enabled
// renderable: world ones (sprite renderers, armatures, world-space canvases) ordered by sorting order,
// then screen canvases on top in tree order.
class Renderable : public Behaviour {
public:
    Renderable() : Behaviour(RenderRole::Renderable) {}
    // A copy sits elsewhere: it works its placement and its place in the depth order out afresh.
    Renderable(const Renderable& other) : Behaviour(other), sortingOrder(other.sortingOrder) {}

    int sortingOrder = 0;

    virtual void draw(RenderContext& ctx) const = 0;
    // World-space box of what draw() paints, so the renderer can skip it off screen; none: always drawn.
    std::optional<Rect> worldBounds() const { return boundsThrough(Affine2D::of(gameObject())); }

    // The object's local-to-world map and world bounds at `pose`, the largest transform stamp of the
    // object and its ancestors. Kept from frame to frame: worked out again only when the pose or the
    // drawn shape has changed, so a resting object costs a comparison.
    struct Placement {
        Affine2D model;
        std::optional<Rect> bounds;
    };
    const Placement& placement(uint64_t pose) const;

protected:
    // worldBounds() through `model`, the object's local-to-world map.
    virtual std::optional<Rect> boundsThrough(const Affine2D& model) const {
        (void)model;
        return std::nullopt;
    }
    // Whether what boundsThrough() reads besides the map has changed since the last call, which it
    // records. A class that cannot tell has its bounds worked out every frame.
    virtual bool reshaped() const { return true; }

private:
    friend class SceneRenderer;

    static constexpr uint64_t kUnplaced = UINT64_MAX;
    static constexpr uint32_t kNoRank = UINT32_MAX;

    mutable Placement placement_;
    mutable uint64_t placedAt_ = kUnplaced;
    // Its place in the renderer's depth order of the last frame, where the next one starts from.
    mutable uint32_t depthRank_ = kNoRank;
};

inline const Renderable::Placement& Renderable::placement(uint64_t pose) const {
    if (pose != placedAt_) {
        placement_.model = Affine2D::of(gameObject());
        placement_.bounds = boundsThrough(placement_.model);
        placedAt_ = pose;
        reshaped();  // records the shape the bounds were made for
        return placement_;
    }
    if (reshaped()) placement_.bounds = boundsThrough(placement_.model);
    return placement_;
}

}  // namespace engine
