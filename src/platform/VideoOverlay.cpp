/*
 * Builds one frame of the overlay as quads centred on the canvas origin: a nearly opaque screen
 * over everything, a track, the bar on it, and then two centred texts. draw() first lets go of the
 * previous frame's text runs, and addText() gathers the new ones in drawn_, so each frame's runs
 * stay held until the next call.
 */
#include "platform/VideoOverlay.h"

#include "engine/render/CanvasShape.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontRasterizer.h"

namespace platform {

namespace {

constexpr float kHalfHeight = engine::CanvasShape::kHeight / 2.0f;
constexpr engine::Color kScreen = engine::Color::hex(0x08090C, 0.96f);
constexpr engine::Color kTitle = engine::Color::hex(0xF6EED6);
constexpr engine::Color kLine = engine::Color::hex(0xB8B2A2);
constexpr engine::Color kTrack = engine::Color::hex(0x2A2D33);
constexpr engine::Color kBar = engine::Color::hex(0xE8C36A);
constexpr int kTitleSize = 72;
constexpr int kLineSize = 36;
constexpr float kTitleY = 90.0f;
constexpr float kLineY = -20.0f;
constexpr float kBarY = -130.0f;
constexpr float kBarWidth = 900.0f;
constexpr float kBarHeight = 14.0f;

}  // namespace

void VideoOverlay::draw(engine::DrawList& list, engine::FontRasterizer* fonts, std::string_view title,
                        std::string_view line, float left) {
    drawn_.clear();
    const float halfWidth = list.canvasWidth() / 2.0f;
    list.add(engine::Quad::rect({-halfWidth, -kHalfHeight}, {halfWidth, kHalfHeight}, kScreen));
    const engine::Vec2 trackMin{-kBarWidth / 2.0f, kBarY - kBarHeight / 2.0f};
    list.add(engine::Quad::rect(trackMin, {kBarWidth / 2.0f, kBarY + kBarHeight / 2.0f}, kTrack));
    // Clamping keeps the bar within its track. The left end stays fixed: a share of 0.25 runs from
    // x = -450 to -225, and 0 gives a bar of no width.
    const float share = engine::clamp01(left);
    list.add(engine::Quad::rect(trackMin, {trackMin.x + kBarWidth * share, kBarY + kBarHeight / 2.0f}, kBar));
    if (!fonts) return;
    addText(list, *fonts, title, kTitleSize, {0.0f, kTitleY}, kTitle);
    addText(list, *fonts, line, kLineSize, {0.0f, kLineY}, kLine);
}

void VideoOverlay::addText(engine::DrawList& list, engine::FontRasterizer& fonts, std::string_view text,
                           int size, engine::Vec2 centre, engine::Color color) {
    engine::SpritePtr run = texts_.get(fonts, text, size);
    if (!run) return;
    const engine::Rect& cell = run->region;
    const float halfW = cell.w / 2.0f;
    const float halfH = cell.h / 2.0f;
    list.add(engine::Quad::sprite(*run, {centre.x - halfW, centre.y - halfH},
                                  {centre.x + halfW, centre.y + halfH}, color));
    // Moved only after the quad is built, since the move empties `run`, which the sprite call
    // still dereferences.
    drawn_.push_back(std::move(run));
}

}  // namespace platform
