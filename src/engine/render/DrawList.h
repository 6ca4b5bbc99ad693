#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/CanvasShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// One textured quad in canvas units (CanvasShape: origin at the canvas's centre, y up).
struct Quad {
    const Texture* texture = nullptr;  // none: a flat colour fill
    Vec2 corners[4];                   // bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];                        // matching texture coordinates in 0..1, v down
    Color color;                       // tint, multiplied with the texels; alpha included
    std::optional<Rect> clip;          // canvas rect outside which nothing shows

    // An upright rectangle from `min` to `max`, a flat fill of `color`.
    static Quad rect(Vec2 min, Vec2 max, Color color) {
        Quad q;
        q.corners[0] = {min.x, min.y};
        q.corners[1] = {max.x, min.y};
        q.corners[2] = {max.x, max.y};
        q.corners[3] = {min.x, max.y};
        q.color = color;
        return q;
    }
    // The same showing `sprite`'s region of its texture, upright; a fill where it has no texture.
    static Quad sprite(const Sprite& sprite, Vec2 min, Vec2 max, Color color) {
        Quad q = rect(min, max, color);
        if (!sprite.texture) return q;
        q.texture = sprite.texture.get();
        const float w = static_cast<float>(sprite.texture->width());
        const float h = static_cast<float>(sprite.texture->height());
        const Rect& cell = sprite.region;
        const float u0 = cell.x / w, u1 = (cell.x + cell.w) / w;
        const float v0 = cell.y / h, v1 = (cell.y + cell.h) / h;
        // v grows downwards in the texture while y grows upwards on the canvas.
        q.uv[0] = {u0, v1};
        q.uv[1] = {u1, v1};
        q.uv[2] = {u1, v0};
        q.uv[3] = {u0, v0};
        return q;
    }
};

// Everything one frame draws, in painting order. The device batches runs of one texture and clip.
// The list keeps every shared texture it names alive until it is cleared, so an owner may drop a
// texture while the frame is being laid out (a text page packed away) and the device still draws it.
class DrawList {
public:
    void clear() {
        quads_.clear();
        held_.clear();
        lastHeld_ = nullptr;
    }
    void add(const Quad& quad) {
        if (quad.texture && quad.texture != lastHeld_) hold(*quad.texture);
        quads_.push_back(quad);
    }
    // A new last quad of `texture` (none: a fill), for the caller to fill in place.
    Quad& append(const Texture* texture) {
        if (texture && texture != lastHeld_) hold(*texture);
        Quad& q = quads_.emplace_back();
        q.texture = texture;
        return q;
    }
    const std::vector<Quad>& quads() const { return quads_; }
    // The width of the canvas the quads were laid out on (its height is always CanvasShape::kHeight).
    float canvasWidth() const { return canvasWidth_; }
    void setCanvasWidth(float width) { canvasWidth_ = width; }
    // For passes that reorder or retouch the frame in place; the count stays as it is.
    std::span<Quad> editQuads() { return quads_; }
    size_t size() const { return quads_.size(); }
    // Draw calls the device makes for this list: one per run of quads that can share one.
    size_t batchCount() const {
        size_t batches = 0;
        for (size_t i = 0; i < quads_.size(); ++i)
            if (i == 0 || !sameBatch(quads_[i - 1], quads_[i])) ++batches;
        return batches;
    }
    static bool sameBatch(const Quad& a, const Quad& b) { return a.texture == b.texture && a.clip == b.clip; }

private:
    // Quads come in runs of one texture, so one reference per run is enough; repeats cost nothing.
    void hold(const Texture& texture) {
        lastHeld_ = &texture;
        if (auto shared = texture.weak_from_this().lock()) held_.push_back(std::move(shared));
    }

    std::vector<Quad> quads_;
    float canvasWidth_ = CanvasShape::kReferenceWidth;
    std::vector<std::shared_ptr<const Texture>> held_;
    const Texture* lastHeld_ = nullptr;
};

}  // namespace engine
