/*
 * Builds one textured or flat quad in canvas units and appends it to the draw list, tinted by the
 * context's alpha and limited by its clip. Quads wholly off the canvas are dropped before anything
 * is appended.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>
#include <iterator>

namespace engine {

void RenderContext::drawSprite(const Sprite* sprite, const Affine2D& model, Vec2 size, Vec2 pivot,
                               Color color, bool flipX, float uvRight) const {
    Affine2D m = view * model;
    float x0 = -pivot.x * size.x;
    float y0 = -pivot.y * size.y;
    // The crop shortens the quad and u1 alike, so the image is cut, not squeezed: width 2, centre
    // pivot and 0.25 give x from -1 to -0.5.
    float x1 = x0 + size.x * uvRight;
    float y1 = y0 + size.y;
    const Vec2 corners[4] = {m.apply({x0, y0}), m.apply({x1, y0}), m.apply({x1, y1}), m.apply({x0, y1})};
    if (offCanvas(corners)) return;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    const Texture* texture = nullptr;
    if (sprite && sprite->texture) {
        float tw = static_cast<float>(sprite->texture->width());
        float th = static_cast<float>(sprite->texture->height());
        u0 = sprite->region.x / tw;
        v0 = sprite->region.y / th;
        u1 = (sprite->region.x + sprite->region.w * uvRight) / tw;
        v1 = (sprite->region.y + sprite->region.h) / th;
        texture = sprite->texture.get();
    }
    // Swapped after the crop, so the kept left part of the image is mirrored in place.
    if (flipX) std::swap(u0, u1);
    Quad& q = out.append(texture);
    std::copy(std::begin(corners), std::end(corners), q.corners);
    // v grows downwards in the texture while y grows upwards on the canvas.
    q.uv[0] = {u0, v1};
    q.uv[1] = {u1, v1};
    q.uv[2] = {u1, v0};
    q.uv[3] = {u0, v0};
    q.color = color.withAlpha(color.a * alpha);
    q.clip = clip;
}

}  // namespace engine
