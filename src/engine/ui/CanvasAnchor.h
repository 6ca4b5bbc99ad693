#pragma once

#include <cstdint>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/render/CanvasShape.h"

namespace engine {

// Keeps a widget of a screen canvas in its place while the canvas's width follows the window: against
// the canvas's left or right edge, its rect spanning the canvas, its picture covering the canvas, or
// the whole object shrunk to fit the canvas. It reads the scene's canvas when it is enabled and in
// each update, and touches its object only when the canvas (or the scale above it) changed. Its
// object's parent lies at the canvas's centre, scaled uniformly or not at all; what the parent's
// scale shrinks, the anchor makes up for, so that a span still reaches both edges.
class CanvasAnchor final : public BehaviourOf<CanvasAnchor> {
public:
    enum class Edge : uint8_t { None, Left, Right };

    // Left, Right: the object's x lies `inset` local units in from that edge of the safe band.
    Edge edge = Edge::None;
    float inset = 0.0f;
    // The object's y lies `topInset` local units below the canvas's top edge.
    bool pinTop = false;
    float topInset = 0.0f;
    // The safe band: at least `margin` canvas units from each side edge of the canvas, and (with
    // `clearsCutouts`) clear of what the display's cutouts take there.
    float margin = 0.0f;
    bool clearsCutouts = true;
    // The Graphic on the object is `spanShare` of the canvas's width wide, plus `spanExtra` units;
    // with `spanHeight` also the canvas's height tall, plus `spanExtraHeight`.
    bool span = false;
    float spanShare = 1.0f;
    float spanExtra = 0.0f;
    bool spanHeight = false;
    float spanExtraHeight = 0.0f;
    // The Graphic on the object keeps the aspect of `cover` (its size on the reference canvas, never
    // less) and covers the whole canvas: a wider canvas crops its top and bottom.
    std::optional<Vec2> cover;
    // The object is scaled down uniformly (never up) so that `fitWidth` units fit the safe band.
    float fitWidth = 0.0f;

    // The object's local x for `edge` on `canvas` under a parent of scale `parentScale`.
    float placeOn(const CanvasShape& canvas, float parentScale = 1.0f) const;
    // The object's scale that fitWidth asks for on `canvas`.
    float fitScaleOn(const CanvasShape& canvas) const;

    void onEnable() override;
    void update() override;

private:
    struct Applied {
        CanvasShape canvas;
        float parentScale;
        bool operator==(const Applied&) const = default;
    };

    float leftBand(const CanvasShape& canvas) const;
    float rightBand(const CanvasShape& canvas) const;
    Applied current() const;
    void apply(const Applied& now);

    std::optional<Applied> applied_;
};

}  // namespace engine
