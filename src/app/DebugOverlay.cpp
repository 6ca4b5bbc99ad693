#include "app/DebugOverlay.h"

#include "engine/render/CanvasShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"

namespace app {

namespace {

constexpr float kEdgeGap = 20.0f;
constexpr float kBottom = -engine::CanvasShape::kHeight / 2.0f + kEdgeGap;
constexpr float kWidth = 380.0f;
constexpr float kLineHeight = 40.0f;
constexpr float kPadding = 14.0f;
constexpr int kTextSize = 30;
constexpr engine::Color kPlate = engine::Color::hex(0x000000, 0.7f);
constexpr engine::Color kInk = engine::Color::hex(0x9FE3C8);

}  // namespace

void DebugOverlay::draw(engine::DrawList& list, engine::FontRasterizer* fonts,
                        const std::vector<std::string>& lines) {
    drawn_.clear();
    if (lines.empty()) return;
    const float height = kLineHeight * static_cast<float>(lines.size()) + 2.0f * kPadding;
    const float right = list.canvasWidth() / 2.0f - kEdgeGap;
    const float left = right - kWidth;
    list.add(engine::Quad::rect({left, kBottom}, {right, kBottom + height}, kPlate));
    if (!fonts) return;
    float top = kBottom + height - kPadding;
    for (const std::string& line : lines) {
        engine::SpritePtr run = texts_.get(*fonts, line, kTextSize);
        const float lineTop = top;
        top -= kLineHeight;
        if (!run) continue;
        const engine::Rect& cell = run->region;
        const float x = left + kPadding;
        const float y = lineTop - (kLineHeight + cell.h) / 2.0f;
        list.add(engine::Quad::sprite(*run, {x, y}, {x + cell.w, y + cell.h}, kInk));
        drawn_.push_back(std::move(run));
    }
}

}  // namespace app
