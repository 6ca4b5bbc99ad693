#include "app/DebugOverlay.h"

#include "engine/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"

namespace app {

namespace {

constexpr float kRight = engine::Input::kCanvasWidth / 2.0f - 20.0f;
constexpr float kBottom = -engine::Input::kCanvasHeight / 2.0f + 20.0f;
constexpr float kWidth = 380.0f;
constexpr float kLineHeight = 40.0f;
constexpr float kPadding = 14.0f;
constexpr int kTextSize = 30;
constexpr engine::Color kPlate = engine::Color::hex(0x000000, 0.7f);
constexpr engine::Color kInk = engine::Color::hex(0x9FE3C8);

engine::Quad rect(engine::Vec2 min, engine::Vec2 max, engine::Color color) {
    engine::Quad q;
    q.corners[0] = {min.x, min.y};
    q.corners[1] = {max.x, min.y};
    q.corners[2] = {max.x, max.y};
    q.corners[3] = {min.x, max.y};
    q.color = color;
    return q;
}

}  // namespace

void DebugOverlay::draw(engine::DrawList& list, engine::FontRasterizer* fonts,
                        const std::vector<std::string>& lines) {
    drawn_.clear();
    if (lines.empty()) return;
    const float height = kLineHeight * static_cast<float>(lines.size()) + 2.0f * kPadding;
    const float left = kRight - kWidth;
    list.add(rect({left, kBottom}, {kRight, kBottom + height}, kPlate));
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
        engine::Quad q = rect({x, y}, {x + cell.w, y + cell.h}, kInk);
        q.texture = run->texture.get();
        const float w = static_cast<float>(run->texture->width());
        const float h = static_cast<float>(run->texture->height());
        const float u0 = cell.x / w, u1 = (cell.x + cell.w) / w;
        const float v0 = cell.y / h, v1 = (cell.y + cell.h) / h;
        q.uv[0] = {u0, v1};
        q.uv[1] = {u1, v1};
        q.uv[2] = {u1, v0};
        q.uv[3] = {u0, v0};
        list.add(q);
        drawn_.push_back(std::move(run));
    }
}

}  // namespace app
