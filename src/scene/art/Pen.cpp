/*
 * Lets pictures be drawn in units with y pointing up, and passes them to a painter that works in
 * pixels with y pointing down. The shape and paint builders convert positions and lengths, while
 * the drawing calls take shapes already in pixels and convert just widths, radii and offsets.
 */
#include "scene/art/Pen.h"

#include <utility>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

Pen::Pen(engine::Painter& painter, Vec2 originPixels, float pixelsPerUnit)
    : inkColor(Palette::inkDeep), painter_(painter), origin_(originPixels), scale_(pixelsPerUnit) {}

Vec2 Pen::pixel(Vec2 p) const {
    // With the origin at (50, 50) and a scale of 100, the point (0.1, 0.2) lands on pixel (60,
    // 30).
    return {origin_.x + p.x * scale_, origin_.y - p.y * scale_};
}

// The new pen draws on the same painter and copies the ink settings of this moment. Later changes
// to either pen do not reach the other.
Pen Pen::moved(Vec2 by) const {
    Pen pen(painter_, pixel(by), scale_);
    pen.inkWidth = inkWidth;
    pen.inkColor = inkColor;
    return pen;
}

engine::Shape Pen::circle(Vec2 centre, float radius) const {
    return Shape::circle(pixel(centre), radius * scale_);
}

engine::Shape Pen::ellipse(Vec2 centre, Vec2 radii) const {
    return Shape::ellipse(pixel(centre), radii * scale_);
}

engine::Shape Pen::ring(Vec2 centre, float inner, float outer) const {
    return Shape::ring(pixel(centre), inner * scale_, outer * scale_);
}

engine::Shape Pen::box(Vec2 low, Vec2 high, float corner) const {
    // The flip swaps top and bottom, so the pixel corner comes from low.x and high.y. Using `low`
    // as it is would give a negative height.
    Vec2 a = pixel({low.x, high.y});
    Vec2 b = pixel({high.x, low.y});
    return Shape::roundedRect({a.x, a.y, b.x - a.x, b.y - a.y}, corner * scale_);
}

engine::Shape Pen::poly(const std::vector<Vec2>& points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(pixel(p));
    return engine::Shape::polygon(out);
}

engine::Shape Pen::line(Vec2 a, Vec2 b, float width) const {
    return Shape::segment(pixel(a), pixel(b), width * scale_);
}

Paint Pen::linear(Vec2 from, Vec2 to, Color start, Color end) const {
    // The gradient's ends are converted like a shape's points, so both line up when given in the
    // same units.
    return Paint::linear(pixel(from), pixel(to), start, end);
}

Paint Pen::linear(Vec2 from, Vec2 to, std::vector<Paint::Stop> stops) const {
    return Paint::linear(pixel(from), pixel(to), std::move(stops));
}

Paint Pen::radial(Vec2 centre, float radius, Color inner, Color outer) const {
    return Paint::radial(pixel(centre), radius * scale_, inner, outer);
}

Paint Pen::radial(Vec2 centre, float radius, std::vector<Paint::Stop> stops) const {
    return Paint::radial(pixel(centre), radius * scale_, std::move(stops));
}

void Pen::fill(const engine::Shape& shape, const Paint& paint) {
    painter_.fill(shape, paint);
}

void Pen::stroke(const engine::Shape& shape, float width, const Paint& paint) {
    painter_.stroke(shape, width * scale_, paint);
}

void Pen::ink(const engine::Shape& shape, const Paint& paint) {
    // Reads inkWidth and inkColor at the time of the call, so set them beforehand.
    painter_.ink(shape, paint, inkWidth * scale_, inkColor);
}

void Pen::glow(const engine::Shape& shape, float radius, const Paint& paint) {
    painter_.glow(shape, radius * scale_, paint);
}

void Pen::shadow(const engine::Shape& shape, Vec2 offset, float softness, Color color) {
    // An offset is a direction, so it is scaled and flipped without the origin: (0.02, -0.05) at
    // scale 100 becomes (2, 5), downwards on screen.
    painter_.shadow(shape, {offset.x * scale_, -offset.y * scale_}, softness * scale_, color);
}

}  // namespace scene
