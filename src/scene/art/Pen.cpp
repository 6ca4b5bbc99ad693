#include "scene/art/Pen.h"

#include <utility>

#include "scene/art/Palette.h"

namespace scene {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

Pen::Pen(Rasterizer& raster, Vec2 originPixels, float pixelsPerUnit)
    : inkColor(Palette::inkDeep), raster_(raster), origin_(originPixels), scale_(pixelsPerUnit) {}

Vec2 Pen::pixel(Vec2 p) const {
    return {origin_.x + p.x * scale_, origin_.y - p.y * scale_};
}

Pen Pen::moved(Vec2 by) const {
    Pen pen(raster_, pixel(by), scale_);
    pen.inkWidth = inkWidth;
    pen.inkColor = inkColor;
    return pen;
}

Outline Pen::circle(Vec2 centre, float radius) const {
    return {Shape::circle(pixel(centre), radius * scale_), true};
}

Outline Pen::ellipse(Vec2 centre, Vec2 radii) const {
    return Shape::ellipse(pixel(centre), radii * scale_);
}

Outline Pen::ring(Vec2 centre, float inner, float outer) const {
    return {Shape::ring(pixel(centre), inner * scale_, outer * scale_), true};
}

Outline Pen::box(Vec2 low, Vec2 high, float corner) const {
    Vec2 a = pixel({low.x, high.y});
    Vec2 b = pixel({high.x, low.y});
    return {Shape::roundedRect({a.x, a.y, b.x - a.x, b.y - a.y}, corner * scale_), true};
}

Outline Pen::poly(const std::vector<Vec2>& points) const {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(pixel(p));
    return Outline::polygon(out);
}

Outline Pen::line(Vec2 a, Vec2 b, float width) const {
    return {Shape::segment(pixel(a), pixel(b), width * scale_), true};
}

Paint Pen::linear(Vec2 from, Vec2 to, Color start, Color end) const {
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

void Pen::fill(const Outline& shape, const Paint& paint) {
    raster_.fill(shape, paint);
}

void Pen::stroke(const Outline& shape, float width, const Paint& paint) {
    raster_.stroke(shape, width * scale_, paint);
}

void Pen::ink(const Outline& shape, const Paint& paint) {
    raster_.ink(shape, paint, inkWidth * scale_, inkColor);
}

void Pen::glow(const Outline& shape, float radius, const Paint& paint) {
    raster_.glow(shape, radius * scale_, paint);
}

void Pen::shadow(const Outline& shape, Vec2 offset, float softness, Color color) {
    raster_.shadow(shape, {offset.x * scale_, -offset.y * scale_}, softness * scale_, color);
}

}  // namespace scene
