/*
 * Draws lines of text on a dark plate placed by a Look. The plate goes into the draw list first
 * and the text runs after it, row by row from the top, while drawn_ keeps the sprites of the
 * current frame alive.
 */
#include "app/DebugOverlay.h"

#include "engine/render/CanvasShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"

namespace app {

namespace {

constexpr float kLineHeight = 40.0f;
constexpr float kPadding = 14.0f;
constexpr int kTextSize = 30;
constexpr engine::Color kPlate = engine::Color::hex(0x000000, 0.7f);

}  // namespace

void DebugOverlay::draw(engine::DrawList& list, engine::FontRasterizer* fonts,
                        const std::vector<std::string>& lines) {
    draw(list, fonts, lines, Look{});
}

void DebugOverlay::draw(engine::DrawList& list, engine::FontRasterizer* fonts,
                        const std::vector<std::string>& lines, const Look& look) {
    drawn_.clear();
    if (lines.empty()) return;
    // Three lines give 3 * 40 + 2 * 14 = 148 units.
    const float height = kLineHeight * static_cast<float>(lines.size()) + 2.0f * kPadding;
    const float half = list.canvasWidth() / 2.0f;
    const float width = look.width > 0.0f ? look.width : list.canvasWidth() - 2.0f * look.inset;
    const float left = look.side == Look::Side::Left ? -half + look.inset : half - look.inset - width;
    const float bottom = look.hangs ? look.edge - height : look.edge;
    list.add(engine::Quad::rect({left, bottom}, {left + width, bottom + height}, kPlate));
    if (!fonts) return;
    float top = bottom + height - kPadding;
    for (const std::string& line : lines) {
        engine::SpritePtr run = texts_.get(*fonts, line, kTextSize);
        const float lineTop = top;
        // Moves down before the check for a missing run, so a line without a sprite leaves its row
        // blank instead of pulling up the rest.
        top -= kLineHeight;
        if (!run) continue;
        const engine::Rect& cell = run->region;
        const float x = left + kPadding;
        // Centres the run in its row: a cell 30 high starts 35 below lineTop, with 5 units free on
        // either side.
        const float y = lineTop - (kLineHeight + cell.h) / 2.0f;
        list.add(engine::Quad::sprite(*run, {x, y}, {x + cell.w, y + cell.h}, look.ink));
        drawn_.push_back(std::move(run));
    }
}

}  // namespace app
