#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// One textured quad in canvas units (1920x1080 reference canvas, origin at its centre, y up).
struct Quad {
    const Texture* texture = nullptr;  // none: a flat colour fill
    Vec2 corners[4];                   // bottom-left, bottom-right, top-right, top-left
    Vec2 uv[4];                        // matching texture coordinates in 0..1, v down
    Color color;                       // tint, multiplied with the texels; alpha included
    std::optional<Rect> clip;          // canvas rect outside which nothing shows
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
    const std::vector<Quad>& quads() const { return quads_; }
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
    std::vector<std::shared_ptr<const Texture>> held_;
    const Texture* lastHeld_ = nullptr;
};

}  // namespace engine
