#include "scene/art/ArenaWallArt.h"

#include <vector>

#include "combat/ArenaEdge.h"
#include "engine/render/Painter.h"
#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using P = Palette;

namespace {

struct WallLook {
    Color face;      // the wall's front
    Color faceDark;  // its courses and the pillars' sides
    Color cap;       // the roof or the stakes' tops
    Color capDark;   // the tiles' grooves
    Color beyond;    // what lies behind the wall
    bool stakes;     // a palisade of pointed logs instead of a tiled wall
    bool snow;       // snow lying on the cap
};

// clang-format off
// By stage: a palisade, a snowy wall, the temple's red wall, a mud-brick wall.
constexpr WallLook kLooks[] = {
    {Color::hex(0x7A5634), Color::hex(0x4A321E), Color::hex(0x9A7048), Color::hex(0x3A2616), Color::hex(0x1E2616),
     true, false},
    {Color::hex(0xE6ECF2), Color::hex(0x9AA8B8), Color::hex(0x56606E), Color::hex(0x2E3640), Color::hex(0x26303C),
     false, true},
    {Color::hex(0xA8382C), Color::hex(0x6E1E18), Color::hex(0xD8A83C), Color::hex(0x8A5E1A), Color::hex(0x1E1A14),
     false, false},
    {Color::hex(0xA07A4C), Color::hex(0x6A4C2C), Color::hex(0x4A2E52), Color::hex(0x261630), Color::hex(0x1E1A16),
     false, false},
};
// clang-format on

const WallLook& lookOf(int stage) {
    return kLooks[stage >= 0 && stage < 3 ? stage : 3];
}

// World units into the image's pixels: x from the left, y down from the top.
struct Frame {
    float scale;
    float width, height;
    float px(float x) const { return (x + ArenaEdge::kGroundHalfWidth) * scale; }
    float py(float y) const { return (ArenaEdge::kGroundHalfHeight - y) * scale; }
};

constexpr float kFaceHeight = 1.5f;  // world units of wall between its foot and its cap
constexpr float kCapHeight = 0.6f;
constexpr float kPillarEvery = 4.0f;
constexpr float kStakeWidth = 0.36f;
constexpr float kSideCap = 0.55f;  // the cap's width seen from above

void shadeBelow(engine::Painter& p, Rect band, bool downward) {
    const Vec2 from{band.x, downward ? band.y : band.y + band.h};
    const Vec2 to{band.x, downward ? band.y + band.h : band.y};
    p.fill(Shape::rect(band), engine::Paint::linear(from, to, P::castShadow, P::castShadow.withAlpha(0.0f)));
}

void tiledWall(engine::Painter& p, const Frame& f, const WallLook& look, float foot, float top) {
    const float capTop = top - kCapHeight * f.scale;
    p.fill(Shape::rect({0, top, f.width, foot - top}), look.face);
    for (float y = foot - 0.38f * f.scale; y > top + 2.0f; y -= 0.38f * f.scale)  // courses
        p.fill(Shape::rect({0, y, f.width, 1.0f}), look.faceDark.withAlpha(0.55f));
    for (float x = 0.0f; x < f.width; x += kPillarEvery * f.scale) {
        p.fill(Shape::rect({x - 4.0f, top, 8.0f, foot - top}), look.faceDark);
        p.fill(Shape::rect({x - 4.0f, top, 3.0f, foot - top}), P::lighter(look.faceDark, 0.25f));
    }
    p.fill(Shape::rect({0, foot - 3.0f, f.width, 3.0f}), look.faceDark);  // the plinth
    // The roof: eaves overhanging the face, rows of tiles up to the ridge.
    p.fill(Shape::rect({0, capTop, f.width, top - capTop + 3.0f}), look.cap);
    for (float x = 0.0f; x < f.width; x += 6.0f)
        p.fill(Shape::rect({x, capTop + 3.0f, 2.0f, top - capTop}), look.capDark);
    p.fill(Shape::rect({0, top, f.width, 3.0f}), look.capDark);
    p.fill(Shape::rect({0, capTop - 3.0f, f.width, 4.0f}), P::darker(look.capDark, 0.3f));  // ridge
    if (look.snow) {
        p.fill(Shape::rect({0, capTop - 4.0f, f.width, 5.0f}), Color::hex(0xF4F8FC));
        for (float x = 3.0f; x < f.width; x += 11.0f)
            p.fill(Shape::ellipse({x, capTop + 4.0f}, {5.0f, 2.5f}), Color::hex(0xF4F8FC));
    }
}

void palisade(engine::Painter& p, const Frame& f, const WallLook& look, float foot, float top) {
    const float w = kStakeWidth * f.scale;
    for (float x = 0.0f, i = 0.0f; x < f.width + w; x += w, i += 1.0f) {
        const float tip = top - kCapHeight * f.scale * (0.7f + 0.3f * (static_cast<int>(i) % 3 == 1));
        const float shoulder = tip + 0.25f * f.scale;
        const std::vector<Vec2> stake{{x - w * 0.5f, foot},
                                      {x - w * 0.5f, shoulder},
                                      {x, tip},
                                      {x + w * 0.5f, shoulder},
                                      {x + w * 0.5f, foot}};
        p.fill(Shape::polygon(stake), static_cast<int>(i) % 2 ? look.face : P::darker(look.face, 0.12f));
        p.fill(Shape::rect({x + w * 0.2f, shoulder, w * 0.3f, foot - shoulder}),
               look.faceDark.withAlpha(0.6f));
        p.fill(Shape::polygon({{x - w * 0.5f, shoulder}, {x, tip}, {x, shoulder + 2.0f}}), look.cap);
    }
    for (const float band : {0.35f, 1.1f})  // the lashings
        p.fill(Shape::rect({0, foot - band * f.scale, f.width, 2.5f}), look.capDark);
}

// The front wall along the top, its foot on the rim.
void topWall(engine::Painter& p, const Frame& f, const WallLook& look) {
    const float foot = f.py(ArenaEdge::kInsideTop);
    const float top = foot - kFaceHeight * f.scale;
    p.fill(Shape::rect({0, 0, f.width, foot}), look.beyond);
    for (float x = 8.0f; x < f.width; x += 23.0f)  // crowns of trees or rocks beyond it
        p.fill(Shape::ellipse({x, top - kCapHeight * f.scale - 2.0f}, {16.0f, 9.0f}),
               P::lighter(look.beyond, 0.12f));
    if (look.stakes)
        palisade(p, f, look, foot, top);
    else
        tiledWall(p, f, look, foot, top);
    shadeBelow(p, {0, foot, f.width, 0.45f * f.scale}, true);
}

// The wall's cap seen from above, down a side or along the bottom; `inner` is the rim's line.
void capFromAbove(engine::Painter& p, const WallLook& look, Rect band, bool vertical) {
    p.fill(Shape::rect(band), look.beyond);
    p.fill(Shape::rect(band), look.stakes ? look.face : look.cap);
    const float step = look.stakes ? 9.0f : 6.0f;
    if (vertical) {
        for (float y = band.y; y < band.y + band.h; y += step)
            p.fill(Shape::rect({band.x, y, band.w, 2.0f}), look.capDark);
        p.fill(Shape::rect({band.x + band.w * 0.45f, band.y, 3.0f, band.h}), P::darker(look.capDark, 0.3f));
    } else {
        for (float x = band.x; x < band.x + band.w; x += step)
            p.fill(Shape::rect({x, band.y, 2.0f, band.h}), look.capDark);
        p.fill(Shape::rect({band.x, band.y + band.h * 0.45f, band.w, 3.0f}), P::darker(look.capDark, 0.3f));
    }
    if (look.snow) p.fill(Shape::rect(band), Color::hex(0xF4F8FC, 0.45f));
}

void sides(engine::Painter& p, const Frame& f, const WallLook& look) {
    const float left = f.px(-ArenaEdge::kInsideHalfWidth), right = f.px(ArenaEdge::kInsideHalfWidth);
    const float bottom = f.py(ArenaEdge::kInsideBottom), top = f.py(ArenaEdge::kInsideTop);
    const float cap = kSideCap * f.scale;
    // Beyond the cap, the dark outside; the cap's inner edge on the rim.
    p.fill(Shape::rect({0, top, left - cap, f.height - top}), look.beyond);
    p.fill(Shape::rect({right + cap, top, f.width - right - cap, f.height - top}), look.beyond);
    p.fill(Shape::rect({0, bottom + cap, f.width, f.height - bottom - cap}), look.beyond);
    capFromAbove(p, look, {left - cap, top, cap, bottom + cap - top}, true);
    capFromAbove(p, look, {right, top, cap, bottom + cap - top}, true);
    capFromAbove(p, look, {left - cap, bottom, right - left + 2.0f * cap, cap}, false);
    shadeBelow(p, {left, top, 0.3f * f.scale, bottom - top}, false);
    p.fill(Shape::rect({right - 0.3f * f.scale, top, 0.3f * f.scale, bottom - top}),
           engine::Paint::linear({right, 0}, {right - 0.3f * f.scale, 0}, P::castShadow,
                                 P::castShadow.withAlpha(0.0f)));
}

}  // namespace

void ArenaWallArt::paint(engine::Painter& ground, int stage, float pixelsPerUnit) {
    const Frame f{pixelsPerUnit, static_cast<float>(ground.width()), static_cast<float>(ground.height())};
    const WallLook& look = lookOf(stage);
    sides(ground, f, look);
    topWall(ground, f, look);
}

}  // namespace scene
