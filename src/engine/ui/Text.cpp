/*
 * Draws a label by laying its text out once, then painting that layout in several passes: shadow,
 * outline copies, and finally the text itself. The layout is cached in the object and shared by
 * measuring and drawing, and is rebuilt only when an input to it changes. When the context
 * collects texts, the last pass also records where each visible segment landed.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/ui/TextCache.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {

// 0, 0.5 or 1 of the free room left of a line, and above the block.
float horizontalShare(Text::Alignment a) {
    // Indexed by the enum's numeric value, so the entries here and in verticalShare() must keep
    // its order; value 5 gives 1 across and 0.5 down.
    static constexpr float kShare[] = {0, 0.5f, 1, 0, 0.5f, 1, 0, 0.5f, 1};
    return kShare[static_cast<size_t>(a)];
}

float verticalShare(Text::Alignment a) {
    static constexpr float kShare[] = {0, 0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1};
    return kShare[static_cast<size_t>(a)];
}

// Diagonals use 0.7071 so that each offset has length 1 and the outline is equally thick all
// round.
constexpr Vec2 kOutlineDirections[] = {{1, 0},
                                       {-1, 0},
                                       {0, 1},
                                       {0, -1},
                                       {0.7071f, 0.7071f},
                                       {-0.7071f, 0.7071f},
                                       {0.7071f, -0.7071f},
                                       {-0.7071f, -0.7071f}};

// The run's cell on the canvas, cut to the clip it is drawn in; empty when nothing of it shows.
Rect cellOnCanvas(const Affine2D& m, Vec2 size, const std::optional<Rect>& clip) {
    // The cell hangs down from its local origin, matching the top-left pivot that drawPass() uses
    // for its sprites.
    const Vec2 corners[] = {m.apply({0, 0}), m.apply({size.x, 0}), m.apply({0, -size.y}),
                            m.apply({size.x, -size.y})};
    auto [left, right, bottom, top] = Extent::of(corners);
    if (clip) {
        left = std::max(left, clip->x);
        right = std::min(right, clip->x + clip->w);
        bottom = std::max(bottom, clip->y);
        top = std::min(top, clip->y + clip->h);
    }
    // A clip that misses the cell would give a negative size; clamping to zero lets record() skip
    // it through isEmpty().
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

}  // namespace

// The returned reference points at the cached member, so a later call with changed inputs replaces
// what it shows. With `wrap` off the width enters as 0, so resizing the widget does not cause a
// rebuild.
const TextLayout& Text::layout(FontRasterizer& fonts, TextCache& cache) const {
    float maxWidth = wrap ? size.x : 0.0f;
    // Compared field by field: building a key would copy the text every frame.
    if (key_.text == text && key_.fontSize == fontSize && key_.maxWidth == maxWidth &&
        key_.richText == richText && key_.fonts == &fonts)
        return layout_;
    std::vector<RichText::Run> runs =
        richText ? RichText::parse(text) : std::vector<RichText::Run>{{text, std::nullopt}};
    layout_ = TextLayout::build(runs, fonts, cache, fontSize, maxWidth);
    key_ = {text, fontSize, maxWidth, richText, &fonts};
    return layout_;
}

// Must use the same line step as drawPass(): three lines of height 40 at spacing 1.2 measure 144.
Vec2 Text::preferredSize() const {
    if (!hasScene() || !scene().services().fonts) return {};
    const TextLayout& lay = layout(*scene().services().fonts, scene().ui().textCache());
    return {lay.width(), lay.lineHeight() * lineSpacing * static_cast<float>(lay.lines().size())};
}

void Text::draw(RenderContext& ctx) const {
    if (!ctx.fonts || text.empty() || !hasScene()) return;
    if (tintedColor().a * ctx.alpha <= 0.0f) return;
    const TextLayout& lay = layout(*ctx.fonts, scene().ui().textCache());
    Affine2D model = ctx.modelOf(gameObject());
    // Later passes paint over earlier ones, so the text comes last. Offsets are applied inside the
    // model and therefore turn and scale with the object.
    if (shadow) drawPass(ctx, lay, model * Affine2D::translate(shadowOffset), shadow);
    if (outline && outlineWidth > 0.0f)
        for (Vec2 d : kOutlineDirections)
            drawPass(ctx, lay, model * Affine2D::translate(d * outlineWidth), outline);
    drawPass(ctx, lay, model, std::nullopt);
}

void Text::record(const RenderContext& ctx, const Affine2D& model, const TextLayout::Segment& seg,
                  Color drawn) const {
    const Affine2D m = ctx.view * model;
    const Rect box = cellOnCanvas(m, {seg.width, seg.height}, ctx.clip);
    if (RaycastTarget::isEmpty(box)) return;
    const float scale = std::hypot(m.c, m.d);
    std::optional<Color> edge;
    if (outline && outlineWidth > 0.0f) edge = outline->withAlpha(outline->a * tintedColor().a * ctx.alpha);
    // `text` is the whole label, not just this segment, and the output size is read after the
    // segment's own drawSprite() call.
    ctx.texts->push_back({box, drawn.withAlpha(drawn.a * ctx.alpha), edge,
                          outline ? outlineWidth * scale : 0.0f, static_cast<float>(fontSize) * scale, text,
                          ctx.out.size()});
}

// One copy of the whole text through `model`; in `flat` colour (outline, shadow) or its own colours.
void Text::drawPass(const RenderContext& ctx, const TextLayout& lay, const Affine2D& model,
                    const std::optional<Color>& flat) const {
    Color base = tintedColor();
    Rect box = localRect();
    float step = lay.lineHeight() * lineSpacing;
    float blockHeight = step * static_cast<float>(lay.lines().size());
    // In a box 100 tall, a middle-aligned block of 60 starts 20 below the top edge; a block taller
    // than the box overflows both ends equally.
    float top = box.y + box.h - (box.h - blockHeight) * verticalShare(alignment);
    for (const TextLayout::Line& line : lay.lines()) {
        float left = box.x + (box.w - line.width) * horizontalShare(alignment);
        for (const TextLayout::Segment& seg : line.segments) {
            // base.a already contains the state tint's alpha, so the tint is applied here with
            // alpha 1 to avoid fading a coloured segment twice.
            Color c =
                seg.color ? seg.color->withAlpha(seg.color->a * base.a) * stateTint.withAlpha(1.0f) : base;
            // Shadow and outline ignore markup colours but still fade with the label: alpha 0.8 on
            // a label at 0.5 gives 0.4.
            if (flat) c = flat->withAlpha(flat->a * base.a);
            // Glyph runs are centred on their line when the font's line skip differs.
            Vec2 at{left + seg.x, top - (step - seg.height) * 0.5f};
            ctx.drawSprite(seg.sprite.get(), model * Affine2D::translate(at), {seg.width, seg.height},
                           {0.0f, 1.0f}, c);
            // Recording only in the unflattened pass gives one entry per segment, not one for
            // every shadow and outline copy.
            if (!flat && ctx.texts) record(ctx, model * Affine2D::translate(at), seg, c);
        }
        top -= step;
    }
}

}  // namespace engine
