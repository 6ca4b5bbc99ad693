#include "engine/render/RenderContext.h"

#include <algorithm>

namespace engine {

bool RenderContext::offCanvas(const Vec2 (&corners)[4]) const {
    constexpr float kHalfHeight = CanvasShape::kHeight * 0.5f;
    float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
    for (const Vec2& c : corners) {
        left = std::min(left, c.x);
        right = std::max(right, c.x);
        bottom = std::min(bottom, c.y);
        top = std::max(top, c.y);
    }
    return right < -canvasHalfWidth || left > canvasHalfWidth || top < -kHalfHeight || bottom > kHalfHeight;
}

void RenderContext::drawSprite(const Sprite* sprite, const Affine2D& model, Vec2 size, Vec2 pivot,
                               Color color, bool flipX, float uvRight) const {
    Affine2D m = view * model;
    float x0 = -pivot.x * size.x;
    float y0 = -pivot.y * size.y;
    float x1 = x0 + size.x * uvRight;
    float y1 = y0 + size.y;
    Quad q;
    q.corners[0] = m.apply({x0, y0});
    q.corners[1] = m.apply({x1, y0});
    q.corners[2] = m.apply({x1, y1});
    q.corners[3] = m.apply({x0, y1});
    if (offCanvas(q.corners)) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (sprite && sprite->texture) {
        float tw = static_cast<float>(sprite->texture->width());
        float th = static_cast<float>(sprite->texture->height());
        u0 = sprite->region.x / tw;
        v0 = sprite->region.y / th;
        u1 = (sprite->region.x + sprite->region.w * uvRight) / tw;
        v1 = (sprite->region.y + sprite->region.h) / th;
        q.texture = sprite->texture.get();
    }
    if (flipX) std::swap(u0, u1);
    // v grows downwards in the texture while y grows upwards on the canvas.
    q.uv[0] = {u0, v1};
    q.uv[1] = {u1, v1};
    q.uv[2] = {u1, v0};
    q.uv[3] = {u0, v0};
    q.color = color.withAlpha(color.a * alpha);
    q.clip = clip;
    out.add(q);
}

}  // namespace engine
