/*
 * Writes one text line for each text a frame drew, with positions and sizes converted from canvas
 * units to window pixels through the letterbox.
 */
#include "app/TextDump.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace app {

namespace {

// Clamping keeps each channel to two digits, so the eight always fit; 0.5 gives 127.5, rounded to
// 128, written as 80.
std::string hexOf(const engine::Color& c) {
    const auto byte = [](float v) {
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char out[16];
    std::snprintf(out, sizeof out, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return out;
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

std::string TextDump::line(const engine::DrawnText& text, const engine::Letterbox& box) {
    // Canvas y points up, so the box's top edge is y + h.
    const engine::Vec2 topLeft = box.canvasToWindow({text.box.x, text.box.y + text.box.h});
    const engine::Vec2 bottomRight = box.canvasToWindow({text.box.x + text.box.w, text.box.y});
    char place[96];
    std::snprintf(place, sizeof place, "%.1f %.1f %.1f %.1f", topLeft.x, topLeft.y, bottomRight.x,
                  bottomRight.y);
    char sizes[48];
    std::snprintf(sizes, sizeof sizes, "%.2f %.2f", text.outlineWidth * box.scale,
                  text.fontHeight * box.scale);
    return std::string(place) + " " + hexOf(text.fill) + " " + (text.outline ? hexOf(*text.outline) : "-") +
           " " + sizes + (text.covered ? " covered " : " shown ") + oneLine(text.text);
}

bool TextDump::write(const std::string& path, const engine::DrawnTexts& texts, const engine::Letterbox& box) {
    // Binary mode keeps '\n' as a single byte on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const engine::DrawnText& text : texts)
        out << line(text, box) << '\n';
    // Flushing first lets a failed write of buffered text show in the result.
    return static_cast<bool>(out.flush());
}

}  // namespace app
