#pragma once

#include <cstdint>
#include <optional>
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
class DrawList {
public:
    void clear() { quads_.clear(); }
    void add(const Quad& quad) { quads_.push_back(quad); }
    const std::vector<Quad>& quads() const { return quads_; }
    size_t size() const { return quads_.size(); }

private:
    std::vector<Quad> quads_;
};

}  // namespace engine
