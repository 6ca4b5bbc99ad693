/*
 * Builds a still picture of a boss by painting each body part into its own small image and laying
 * the images on one canvas, turned about their joints. Each part goes through paintPart(), which
 * fixes where the joint sits in the image, and then place(), which finds for each canvas pixel the
 * matching spot in the part and reads it with sample(). The figure is built facing right with y
 * up; place() alone mirrors it and flips y. Parts blend over what is already there, so the order
 * of calls in paint() decides what covers what.
 */
#include "scene/art/BossPortraitPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/Shape.h"
#include "scene/art/EnemyLooks.h"
#include "scene/art/FigureJoints.h"
#include "scene/art/GarmentPainter.h"
#include "scene/art/HeadPainter.h"
#include "scene/art/LimbPainter.h"
#include "scene/art/Palette.h"
#include "scene/art/Pen.h"
#include "scene/art/WeaponPainter.h"

namespace scene {

namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using J = FigureJoints;

// At this scale 1.6 units come to about 419 pixels, which fits above the floor line at 514 of the
// 540 pixel canvas.
constexpr float kPixelsPerArtUnit = 262.0f;  // the figure's art is 1.6 units tall, whatever its size
constexpr float kFloor = BossPortraitPainter::kHeight - 26.0f;
constexpr float kFrontArmRest = 8.0f;  // degrees forward, as the battle's rig holds them at rest
constexpr float kBackArmRest = -6.0f;

// One part painted around its joint, as the battle paints it into its atlas.
struct Part {
    engine::Painter image;
    Vec2 joint;  // pixels from the image's top-left
};

// The box is in art units around the joint, so the joint's pixel is the distance from the box's
// left and top edges. A box of {-0.5, -0.25, 1, 1} gives a 262 pixel square with the joint at
// (131, 196.5). Sizes round up so that no edge is cut off, and are at least one pixel.
Part paintPart(Rect box, const std::function<void(Pen&)>& art) {
    const float k = kPixelsPerArtUnit;
    const int width = std::max(1, static_cast<int>(std::ceil(box.w * k)));
    const int height = std::max(1, static_cast<int>(std::ceil(box.h * k)));
    Part part{engine::Painter(width, height), {-box.x * k, (box.y + box.h) * k}};
    Pen pen(part.image, part.joint, k);
    art(pen);
    return part;
}

// Premultiplied colour of `image` at a pixel position, bilinear; clear outside.
Color sample(const engine::Painter& image, Vec2 at) {
    // Pixel centres lie at half positions, so 10.5 must read pixel 10 alone: the shift gives x0 =
    // 10 and tx = 0.
    const float fx = at.x - 0.5f, fy = at.y - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    Color sum{0, 0, 0, 0};
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
            const int x = x0 + dx, y = y0 + dy;
            // A skipped neighbour adds no colour and no alpha, which makes the part's border fade
            // out smoothly.
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            const float w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
            const Color c = image.pixel(x, y);
            // Weighting colour by alpha keeps the hidden colour of clear pixels from tinting the
            // edges.
            const float a = image.alpha(x, y) * w;
            sum = {sum.r + c.r * a, sum.g + c.g * a, sum.b + c.b * a, sum.a + a};
        }
    return sum;
}

// Lays `part` on the canvas with its joint at `at` (art units from the soles, y up), turned by
// `degrees` (forward positive) and mirrored to face left.
void place(engine::Painter& canvas, const Part& part, Vec2 at, float degrees) {
    const float k = kPixelsPerArtUnit;
    // Minus at.x because the figure is mirrored, minus at.y because canvas rows grow downwards.
    const Vec2 joint{canvas.width() * 0.5f - at.x * k, kFloor - at.y * k};
    const float rad = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    // The image's diagonal bounds the part at any angle, as long as the joint lies inside the
    // image; the loops then visit only that square, clipped to the canvas.
    const float reach =
        std::hypot(static_cast<float>(part.image.width()), static_cast<float>(part.image.height()));
    const int x0 = std::max(0, static_cast<int>(joint.x - reach));
    const int x1 = std::min(canvas.width(), static_cast<int>(joint.x + reach) + 1);
    const int y0 = std::max(0, static_cast<int>(joint.y - reach));
    const int y1 = std::min(canvas.height(), static_cast<int>(joint.y + reach) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Back into the part's own frame: unmirror, y up, unturn.
            const Vec2 d{-(static_cast<float>(x) + 0.5f - joint.x),
                         -(static_cast<float>(y) + 0.5f - joint.y)};
            // This is the inverse turn, from canvas back to part, so each canvas pixel is filled
            // once and rotation leaves no holes.
            const Vec2 u{c * d.x + s * d.y, -s * d.x + c * d.y};
            const Color p = sample(part.image, {part.joint.x + u.x, part.joint.y - u.y});
            // Also keeps the division below away from zero alpha; dividing undoes the
            // premultiplying in sample().
            if (p.a <= 0.002f) continue;
            canvas.blend(x, y, {p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)});
        }
}

}  // namespace

engine::Painter BossPortraitPainter::paint(int stage) {
    const FigureLook look = EnemyLooks::boss(stage);
    const float g = look.girth;
    engine::Painter canvas(kWidth, kHeight);
    // Drawn first, straight in canvas pixels, so the feet stand on top of the shadow; it widens
    // with the boss's girth.
    canvas.fill(engine::Shape::ellipse({kWidth * 0.5f, kFloor}, {110.0f * g, 22.0f}), Palette::castShadow);

    // Back to front, as the battle's rig draws them.
    if (look.cape)
        place(canvas,
              paintPart(GarmentPainter::kCapeBox, [&](Pen& p) { GarmentPainter::paintCape(p, look); }),
              J::capeTop(g), 0.0f);
    place(canvas, paintPart(LimbPainter::legBox(look), [&](Pen& p) { LimbPainter::leg(p, look, true); }),
          J::legBack(g), 0.0f);
    place(canvas, paintPart(LimbPainter::armBox(look), [&](Pen& p) { LimbPainter::arm(p, look, true); }),
          J::armBack(g), kBackArmRest);
    place(canvas, paintPart(LimbPainter::legBox(look), [&](Pen& p) { LimbPainter::leg(p, look, false); }),
          J::legFront(g), 0.0f);
    // The garment is painted around the point between the soles, hence the empty position.
    place(canvas, paintPart(GarmentPainter::box(look), [&](Pen& p) { GarmentPainter::paint(p, look); }), {},
          0.0f);
    place(canvas, paintPart(HeadPainter::kBox, [&](Pen& p) { HeadPainter::paint(p, look); }), J::neck(),
          0.0f);
    // The hand is the far end of the front arm after its turn, so this angle must stay the one the
    // arm is placed with below. At 8 degrees the hand moves forward by about 0.14 of the arm's
    // length. The weapon goes down before that arm, which then covers the grip.
    if (look.weapon != FigureLook::Weapon::None) {
        const float rad = kFrontArmRest * std::numbers::pi_v<float> / 180.0f;
        const Vec2 hand =
            J::armFront(g) + Vec2{J::kArmLength * std::sin(rad), -J::kArmLength * std::cos(rad)};
        place(canvas,
              paintPart(WeaponPainter::box(look.weapon), [&](Pen& p) { WeaponPainter::paint(p, look); }),
              hand, WeaponPainter::restAngle(look.weapon));
    }
    place(canvas, paintPart(LimbPainter::armBox(look), [&](Pen& p) { LimbPainter::arm(p, look, false); }),
          J::armFront(g), kFrontArmRest);
    return canvas;
}

}  // namespace scene
