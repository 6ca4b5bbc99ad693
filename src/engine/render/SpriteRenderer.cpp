/*
 * Draws a sprite or flat rectangle as one quad and works out the world box around it. Drawing and
 * bounds both take size and pivot from quad(), so they agree, while reshaped() tells the placement
 * cache when the box is out of date.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Affine2D.h"

namespace engine {

bool SpriteRenderer::quad(Vec2& localSize, Vec2& pivot) const {
    if (!sprite && !size) return false;
    localSize = size ? *size : sprite->worldSize();
    pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // Mirroring the image inside a quad whose pivot is mirrored too turns it about the pivot.
    if (flipX) pivot.x = 1.0f - pivot.x;
    return true;
}

void SpriteRenderer::draw(RenderContext& ctx) const {
    Vec2 localSize, pivot;
    if (!quad(localSize, pivot)) return;
    ctx.drawSprite(sprite.get(), ctx.modelOf(gameObject()), localSize, pivot, color, flipX);
}

bool SpriteRenderer::reshaped() const {
    // Colour is not compared, because boundsThrough() never reads it.
    if (sprite == boundShape_.sprite && size == boundShape_.size && flipX == boundShape_.flipX) return false;
    boundShape_ = {sprite, size, flipX};
    return true;
}

std::optional<Rect> SpriteRenderer::boundsThrough(const Affine2D& model) const {
    Vec2 localSize, pivot;
    if (!quad(localSize, pivot)) return std::nullopt;
    Vec2 lo{-pivot.x * localSize.x, -pivot.y * localSize.y};
    Vec2 hi = lo + localSize;
    Vec2 corners[4] = {model.apply(lo), model.apply({hi.x, lo.y}), model.apply(hi),
                       model.apply({lo.x, hi.y})};
    // The box is upright even when the quad is turned: a 2 by 2 square at 45 degrees gets one
    // about 2.83 wide.
    Vec2 min = corners[0], max = corners[0];
    for (Vec2 c : corners) {
        min = {std::min(min.x, c.x), std::min(min.y, c.y)};
        max = {std::max(max.x, c.x), std::max(max.y, c.y)};
    }
    return Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace engine
