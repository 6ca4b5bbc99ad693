/*
 * Refits a widget to the canvas by comparing a snapshot of canvas shape and parent scale with the
 * last one applied. Enabling applies it unconditionally, while update() does so only on a
 * difference, so a field changed later waits for the next difference or enabling.
 */
#include "engine/ui/CanvasAnchor.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

constexpr float kLeastScale = 1e-4f;  // keeps the make-up for a parent's scale finite

}  // namespace

float CanvasAnchor::leftBand(const CanvasShape& canvas) const {
    return clearsCutouts ? std::max(margin, canvas.cutout.left) : margin;
}

float CanvasAnchor::rightBand(const CanvasShape& canvas) const {
    return clearsCutouts ? std::max(margin, canvas.cutout.right) : margin;
}

// Canvas units are divided by the parent's scale, but `inset` is already local: left edge -960,
// band 20, scale 0.5 and inset 10 give -1870.
float CanvasAnchor::placeOn(const CanvasShape& canvas, float parentScale) const {
    const float s = std::max(parentScale, kLeastScale);
    switch (edge) {
        case Edge::Left:
            return (canvas.left() + leftBand(canvas)) / s + inset;
        case Edge::Right:
            return (canvas.right() - rightBand(canvas)) / s - inset;
        default:
            return gameObject().localPosition().x;
    }
}

// A band of 1840 with `fitWidth` 2300 gives 0.8; a band of zero or less ends at kLeastScale.
float CanvasAnchor::fitScaleOn(const CanvasShape& canvas) const {
    if (fitWidth <= 0.0f) return 1.0f;
    const float band = canvas.width - leftBand(canvas) - rightBand(canvas);
    return std::clamp(band / fitWidth, kLeastScale, 1.0f);
}

void CanvasAnchor::onEnable() {
    if (hasScene()) apply(current());
}

void CanvasAnchor::update() {
    const Applied now = current();
    if (applied_ != now) apply(now);
}

CanvasAnchor::Applied CanvasAnchor::current() const {
    const GameObject* parent = gameObject().parent();
    return {scene().canvas(), parent ? parent->lossyScale().x : 1.0f};
}

void CanvasAnchor::apply(const Applied& now) {
    applied_ = now;
    GameObject& object = gameObject();
    if (edge != Edge::None || pinTop) {
        Vec3 at = object.localPosition();
        if (edge != Edge::None) at.x = placeOn(now.canvas, now.parentScale);
        if (pinTop) at.y = CanvasShape::kHeight * 0.5f / std::max(now.parentScale, kLeastScale) - topInset;
        object.setLocalPosition(at);
    }
    if (fitWidth > 0.0f) {
        const float s = fitScaleOn(now.canvas);
        object.setLocalScale({s, s, 1.0f});
    }
    auto* graphic = object.getComponent<Graphic>();
    if (!graphic) return;
    // The graphic's size must undo the fit scale set just above as well: parent 0.5 and fit 0.8
    // make a 1920 span 4800 local units.
    const float s =
        std::max(now.parentScale * (fitWidth > 0.0f ? fitScaleOn(now.canvas) : 1.0f), kLeastScale);
    if (span) graphic->size.x = (now.canvas.width * spanShare + spanExtra) / s;
    if (span && spanHeight) graphic->size.y = (CanvasShape::kHeight + spanExtraHeight) / s;
    if (cover && cover->x > 0.0f && cover->y > 0.0f) {
        // The larger ratio wins, so both axes are covered; this also replaces any size that `span`
        // set.
        const float grow = std::max({now.canvas.width / cover->x, CanvasShape::kHeight / cover->y, 1.0f});
        graphic->size = *cover * (grow / s);
    }
}

}  // namespace engine
