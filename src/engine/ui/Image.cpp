#include "engine/ui/Image.h"

namespace engine {

namespace {

// Three stops along one axis: the two borders shrink together when the rect is too small for them.
void sliceStops(float start, float length, float lowBorder, float highBorder, float out[4]) {
    float total = lowBorder + highBorder;
    float shrink = total > length && total > 0.0f ? length / total : 1.0f;
    out[0] = start;
    out[1] = start + lowBorder * shrink;
    out[2] = start + length - highBorder * shrink;
    out[3] = start + length;
}

void addQuad(const RenderContext& ctx, const Affine2D& m, const Texture* texture, Vec2 lo, Vec2 hi, Vec2 uvLo,
             Vec2 uvHi, Color tint) {
    if (hi.x <= lo.x || hi.y <= lo.y) return;
    Quad q;
    q.texture = texture;
    q.corners[0] = m.apply(lo);
    q.corners[1] = m.apply({hi.x, lo.y});
    q.corners[2] = m.apply(hi);
    q.corners[3] = m.apply({lo.x, hi.y});
    if (ctx.offCanvas(q.corners)) return;
    // uvLo is the texel at the bottom-left corner; v grows downwards.
    q.uv[0] = uvLo;
    q.uv[1] = {uvHi.x, uvLo.y};
    q.uv[2] = uvHi;
    q.uv[3] = {uvLo.x, uvHi.y};
    q.color = tint.withAlpha(tint.a * ctx.alpha);
    q.clip = ctx.clip;
    ctx.out.add(q);
}

}  // namespace

void Image::draw(RenderContext& ctx) const {
    Color c = tintedColor();
    float fill = clamp01(fillAmount);
    if (c.a * ctx.alpha <= 0.0f || fill <= 0.0f) return;
    if (border.isSet() && sprite && sprite->texture) {
        drawSliced(ctx, c);
        return;
    }
    ctx.drawSprite(sprite.get(), ctx.modelOf(gameObject()), size, pivot, c, false, fill);
}

void Image::drawSliced(const RenderContext& ctx, Color tint) const {
    const Texture& tex = *sprite->texture;
    const Rect& region = sprite->region;
    Rect r = localRect();
    float xs[4], ys[4], us[4], vs[4];
    sliceStops(r.x, r.w, border.left * borderScale, border.right * borderScale, xs);
    sliceStops(r.y, r.h, border.bottom * borderScale, border.top * borderScale, ys);
    float tw = static_cast<float>(tex.width());
    float th = static_cast<float>(tex.height());
    float u[4] = {region.x, region.x + border.left, region.x + region.w - border.right, region.x + region.w};
    // Bottom to top on the canvas is bottom to top of the region, where texel rows run downwards.
    float v[4] = {region.y + region.h, region.y + region.h - border.bottom, region.y + border.top, region.y};
    for (int i = 0; i < 4; ++i) {
        us[i] = u[i] / tw;
        vs[i] = v[i] / th;
    }
    Affine2D m = ctx.view * ctx.modelOf(gameObject());
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            addQuad(ctx, m, &tex, {xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                    {us[col + 1], vs[row + 1]}, tint);
}

}  // namespace engine
