/*
 * Paints weapons, coins, bells, seals and sparkles onto a canvas supplied by the caller. The
 * weapons are laid out in the pose's own coordinates, u along the length and a second axis across
 * it, so the same numbers serve at any angle and size; the other motifs scale from a centre or a
 * box. Overlapping parts are mostly inked as enlarged silhouettes before their colours go on,
 * which makes the order of the fills part of the drawing. Some motifs also erase, cutting through
 * whatever the canvas already holds at that spot.
 */
#include "scene/art/Emblems.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scene/art/Palette.h"
#include "scene/art/Path.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using Blend = engine::Painter::Blend;

// Width in canvas pixels of the ink left showing round a shape. It does not go through pose.size,
// so the line keeps its thickness whether the motif is large or small.
constexpr float kOutline = 1.6f;

// Gradient across a pose: light on the left of the blade, dark on the right.
Paint across(const Pose& pose, float halfWidth, Color light, Color dark) {
    return Paint::linear(pose.at(0, -halfWidth), pose.at(0, halfWidth), light, dark);
}

}  // namespace

void Emblems::sword(engine::Painter& canvas, const Pose& pose, Color tassel) {
    Shape pommel = pose.circle({3, 0}, 5);
    Shape grip = pose.segment({5, 0}, {26, 0}, 7);
    Outline guard = pose.polygon({{25, -4}, {27, -14}, {31, -11}, {32, 0}, {31, 11}, {27, 14}, {25, 4}});
    Outline blade = pose.polygon({{31, -4.6f}, {91, -3.8f}, {100, 0}, {91, 3.8f}, {31, 4.6f}});
    // Tassel first: it hangs behind the hilt.
    Vec2 knot = pose.at(-2, 0);
    // The strands are offset in canvas directions, not along the pose, so the tassel hangs down
    // however the sword is turned. In pose units their ends lie 24 below the knot and between 10.4
    // and 1.6 to its left. The alpha test in the loop condition skips them all for a clear colour.
    for (int i = -2; i <= 2 && tassel.a > 0.0f; ++i) {
        float sway = static_cast<float>(i) * pose.size(2.2f);
        canvas.fill(Shape::segment(knot, knot + Vec2{sway - pose.size(6), pose.size(24)}, pose.size(1.8f)),
                    Palette::darker(tassel, 0.15f));
    }
    if (tassel.a > 0.0f) canvas.fill(Shape::circle(knot + Vec2{0, pose.size(2)}, pose.size(3.2f)), tassel);
    // The silhouettes are all inked before the first colour. If each part were finished in turn,
    // the ink of the next would cut across it.
    canvas.fill(blade, Palette::ink, Blend::Over, kOutline);
    canvas.fill(guard, Palette::ink, Blend::Over, kOutline);
    for (const Shape* s : {&grip, &pommel})
        canvas.fill(*s, Palette::ink, Blend::Over, kOutline);
    canvas.fill(blade, across(pose, 4.6f, Palette::steel, Palette::steelDark));
    canvas.fill(pose.polygon({{31, -0.6f}, {93, -0.4f}, {99, 0}, {93, 0.4f}, {31, 0.6f}}),
                Color::white().withAlpha(0.55f));
    canvas.fill(grip, Palette::woodDark);
    for (int i = 0; i < 5; ++i) {
        // The last winding runs from u = 23 to 25.5, past the near edge of the guard, which is
        // painted afterwards and covers it.
        float u = 7.0f + static_cast<float>(i) * 4.0f;
        canvas.fill(pose.segment({u, -3.2f}, {u + 2.5f, 3.2f}, 1.1f), Palette::goldDark);
    }
    canvas.fill(guard, across(pose, 14, Palette::goldLight, Palette::goldDark));
    canvas.fill(pommel, Paint::radial(pose.at(2, -2), pose.size(6), Palette::goldLight, Palette::goldDark));
}

void Emblems::saber(engine::Painter& canvas, const Pose& pose, Color cloth) {
    // The sweep shared by back, edge and bevel. It is zero at u = 28, where the blade starts, and
    // grows with the square of the distance: u = 100 is shifted by 0.0022 * 72 * 72, about 11.4
    // units towards the back. The three lines fit together only while they all use it.
    auto bend = [](float u) { return -0.0022f * (u - 28.0f) * (u - 28.0f); };
    std::vector<Vec2> outline;
    for (int i = 0; i <= 12; ++i) {
        float u = 28.0f + 62.0f * static_cast<float>(i) / 12.0f;
        outline.push_back({u, -4.0f + bend(u)});
    }
    outline.push_back({100, -5.0f + bend(100)});
    // The edge runs back from u = 88 to 28 so that the points go once round the blade. Its swell
    // grows from 4 to 12, widest near the tip. u must not fall below 28 here, since pow of a
    // negative base with the exponent 1.4 is not a number.
    for (int i = 12; i >= 0; --i) {
        float u = 28.0f + 60.0f * static_cast<float>(i) / 12.0f;
        float swell = 4.0f + 8.0f * std::pow((u - 28.0f) / 60.0f, 1.4f);
        outline.push_back({u, swell + bend(u)});
    }
    Outline blade = pose.polygon(outline);
    Shape ring = pose.circle({2, 0}, 5);
    Shape grip = pose.segment({4, 0}, {24, 0}, 7);
    Outline guard = pose.ellipse({26, 0}, {3, 10}, 20);
    // A strip of red cloth tied at the ring.
    Vec2 knot = pose.at(-1, 0);
    if (cloth.a > 0.0f)
        canvas.fill(Path::ribbon(Path::curve(knot, knot + Vec2{-pose.size(10), pose.size(8)},
                                             knot + Vec2{-pose.size(4), pose.size(26)}, 10),
                                 [&](float t) { return pose.size(5.0f - 2.0f * t); }),
                    cloth);
    canvas.fill(blade, Palette::ink, Blend::Over, kOutline);
    canvas.fill(guard, Palette::ink, Blend::Over, kOutline);
    canvas.fill(grip, Palette::ink, Blend::Over, kOutline);
    // The ring is stroked, not filled, so that its middle stays open. A stroke grows on both sides
    // of its line, hence twice kOutline to leave one outline width inside and one outside.
    canvas.stroke(ring, pose.size(2.4f) + kOutline * 2.0f, Palette::ink);
    canvas.fill(blade, across(pose, 10, Palette::steel, Palette::steelDark));
    // The bright bevel along the edge.
    std::vector<Vec2> bevel;
    // Repeats the swell of the edge less 1.8 units, which keeps the highlight just inside it; a
    // change to one formula has to be made in the other. These points go through pose.at because
    // the ribbon is built in canvas space, whereas pose.polygon converts the outline.
    for (int i = 0; i <= 10; ++i) {
        float u = 30.0f + 56.0f * static_cast<float>(i) / 10.0f;
        float swell = 4.0f + 8.0f * std::pow((u - 28.0f) / 60.0f, 1.4f);
        bevel.push_back(pose.at(u, swell - 1.8f + bend(u)));
    }
    canvas.fill(Path::ribbon(bevel, [&](float) { return pose.size(1.5f); }), Color::white().withAlpha(0.6f));
    canvas.fill(grip, Palette::woodDark);
    for (int i = 0; i < 4; ++i) {
        float u = 6.0f + static_cast<float>(i) * 4.5f;
        canvas.fill(pose.segment({u, -3.2f}, {u + 2.5f, 3.2f}, 1.1f), Palette::goldDark);
    }
    canvas.fill(guard, across(pose, 10, Palette::goldLight, Palette::goldDark));
    canvas.stroke(ring, pose.size(2.4f), Palette::gold);
}

void Emblems::needle(engine::Painter& canvas, const Pose& pose) {
    Outline body = pose.polygon({{0, -1.6f}, {70, -1.2f}, {100, 0}, {70, 1.2f}, {0, 1.6f}});
    canvas.fill(body, Palette::ink, Blend::Over, kOutline * 0.7f);
    canvas.fill(body, across(pose, 1.6f, Color::white(), Palette::steelDark));
    // The eye is cut last, right through steel and ink. Its half-width of 0.7 leaves about 0.9
    // units of metal on either side.
    canvas.fill(pose.ellipse({4, 0}, {2.4f, 0.7f}, 12), Palette::ink, Blend::Erase);
}

void Emblems::coin(engine::Painter& canvas, Vec2 centre, float radius) {
    Shape disc = Shape::circle(centre, radius);
    canvas.shadowBelow(disc, {radius * 0.04f, radius * 0.08f}, radius * 0.1f, Palette::shadow);
    canvas.fill(disc, Palette::goldDark);
    canvas.fill(
        Shape::circle(centre, radius - 1.5f),
        Paint::radial(centre - Vec2{radius * 0.35f, radius * 0.4f}, radius * 1.6f,
                      {{0.0f, Palette::goldLight}, {0.45f, Palette::gold}, {1.0f, Palette::goldDark}}));
    // The hole is 0.4 radii wide and the lip adds 0.09 on each side: radius 50 gives a 20 pixel
    // hole in a 29 pixel lip.
    float half = radius * 0.2f;
    Rect hole{centre.x - half, centre.y - half, half * 2, half * 2};
    Rect lip{hole.x - radius * 0.09f, hole.y - radius * 0.09f, hole.w + radius * 0.18f,
             hole.h + radius * 0.18f};
    // Raised rims: a dark groove inside, a lit edge outside.
    canvas.stroke(Shape::circle(centre, radius * 0.8f), radius * 0.05f, Palette::goldDark.withAlpha(0.85f));
    canvas.stroke(Shape::circle(centre + Vec2{-0.6f, -0.8f}, radius * 0.84f), radius * 0.025f,
                  Palette::goldLight.withAlpha(0.7f));
    canvas.fill(Shape::roundedRect(lip, radius * 0.03f), Palette::goldDark.withAlpha(0.6f));
    canvas.stroke(Shape::roundedRect(lip, radius * 0.03f), radius * 0.03f,
                  Palette::goldLight.withAlpha(0.55f));
    // Four characters around the hole, cast as plain strokes.
    float at = radius * 0.52f, s = radius * 0.13f, w = radius * 0.065f;
    auto mark = [&](Vec2 a, Vec2 b) {
        // The light copy goes first, shifted 0.8 pixels down and right, so that the dark stroke
        // leaves only a thin lit edge of it showing.
        canvas.fill(Shape::segment(a + Vec2{0.8f, 0.8f}, b + Vec2{0.8f, 0.8f}, w),
                    Palette::goldLight.withAlpha(0.7f));
        canvas.fill(Shape::segment(a, b, w), Palette::goldDark);
    };
    Vec2 up = centre + Vec2{0, -at}, down = centre + Vec2{0, at};
    Vec2 left = centre + Vec2{-at, 0}, right = centre + Vec2{at, 0};
    mark(up + Vec2{-s, -s * 0.6f}, up + Vec2{s, -s * 0.6f});
    mark(up + Vec2{-s * 0.8f, s * 0.4f}, up + Vec2{s * 0.8f, s * 0.4f});
    mark(up + Vec2{0, -s}, up + Vec2{0, s});
    mark(down + Vec2{-s, -s * 0.5f}, down + Vec2{s, -s * 0.5f});
    mark(down + Vec2{0, -s * 0.5f}, down + Vec2{-s * 0.9f, s});
    mark(down + Vec2{0, -s * 0.5f}, down + Vec2{s * 0.9f, s});
    mark(left + Vec2{-s * 0.7f, -s}, left + Vec2{-s * 0.7f, s});
    mark(left + Vec2{s * 0.5f, -s}, left + Vec2{s * 0.5f, s});
    mark(left + Vec2{-s * 0.7f, 0}, left + Vec2{s * 0.5f, 0});
    mark(right + Vec2{-s * 0.6f, -s}, right + Vec2{s * 0.6f, -s});
    mark(right + Vec2{0, -s}, right + Vec2{0, s});
    mark(right + Vec2{-s * 0.6f, s}, right + Vec2{s * 0.6f, s});
    // Erasing waits until the metal and the drop shadow are both down, so the hole goes through
    // the two of them; the stroke then gives the cut a rim.
    canvas.fill(Shape::rect(hole), Palette::ink, Blend::Erase);
    canvas.stroke(Shape::rect(hole), 1.2f, Palette::goldDark);
}

void Emblems::bell(engine::Painter& canvas, Vec2 centre, float size, Color metal) {
    auto at = [&](float x, float y) { return centre + Vec2{x, y} * size; };
    std::vector<Vec2> outline;
    // The half-width is 0.22 + 0.2 * t * t, so the wall is steep at the shoulder and flares at the
    // mouth: 0.22, 0.27 and 0.42 sizes at the top, middle and bottom. The second loop climbs the
    // other side, which keeps the outline from crossing itself.
    for (int i = 0; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8.0f;
        outline.push_back(at(-0.22f - 0.2f * t * t, -0.3f + 0.66f * t));
    }
    for (int i = 8; i >= 0; --i) {
        float t = static_cast<float>(i) / 8.0f;
        outline.push_back(at(0.22f + 0.2f * t * t, -0.3f + 0.66f * t));
    }
    const Outline& body = outline;
    Shape dome = Shape::ellipse(at(0, -0.3f), Vec2{0.22f, 0.1f} * size);
    Shape lip = Shape::ellipse(at(0, 0.36f), Vec2{0.42f, 0.07f} * size);
    Shape loop = Shape::circle(at(0, -0.44f), 0.075f * size);
    Shape clapper = Shape::circle(at(0, 0.46f), 0.07f * size);
    // One gradient spans the mouth, the widest part, and serves dome, body and lip alike, so the
    // bright streak lines up through all three, 0.168 sizes left of the centre.
    Paint shine = Paint::linear(at(-0.42f, 0), at(0.42f, 0),
                                {{0.0f, Palette::darker(metal, 0.25f)},
                                 {0.3f, Palette::lighter(metal, 0.45f)},
                                 {1.0f, Palette::darker(metal, 0.45f)}});
    canvas.fill(body, Palette::ink, Blend::Over, kOutline);
    canvas.stroke(loop, 0.05f * size + kOutline * 2.0f, Palette::ink);
    for (const Shape* s : {&clapper, &dome, &lip})
        canvas.fill(*s, Palette::ink, Blend::Over, kOutline);
    canvas.fill(clapper, Palette::darker(metal, 0.4f));
    canvas.stroke(loop, 0.05f * size, Palette::darker(metal, 0.1f));
    canvas.fill(dome, shine);
    canvas.fill(body, shine);
    canvas.fill(lip, shine);
    for (float y : {-0.12f, 0.18f})
        canvas.fill(Shape::segment(at(-0.3f, y), at(0.3f, y), size * 0.025f), Palette::darker(metal, 0.5f));
    for (int i = -2; i <= 2; ++i)
        canvas.fill(Shape::circle(at(static_cast<float>(i) * 0.085f, 0.03f), size * 0.022f),
                    Palette::darker(metal, 0.45f));
}

void Emblems::seal(engine::Painter& canvas, Rect box, const Noise& noise, int seed) {
    Vec2 c{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
    float half = std::min(box.w, box.h) * 0.5f;
    // A slightly uneven square, as cut by hand in stone.
    std::vector<Vec2> edge;
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < 10; ++i) {
            // t runs from -1 to 0.8, so each side stops short of its last corner and the next side
            // supplies it; no corner appears twice. The four cases go round clockwise from the top
            // left.
            float t = static_cast<float>(i) / 10.0f * 2.0f - 1.0f;
            float wobble = (Noise::hash(side * 10 + i, seed, 91u) - 0.5f) * half * 0.03f;
            Vec2 p = side == 0   ? Vec2{t, -1}
                     : side == 1 ? Vec2{1, t}
                     : side == 2 ? Vec2{-t, 1}
                                 : Vec2{-1, -t};
            edge.push_back(c + p * (half * 0.96f) + Vec2{wobble, -wobble});
        }
    }
    canvas.fill(Outline(edge), Palette::cinnabar);
    // Two columns of two characters, carved as bars that leave the red between them.
    float cell = half * 0.8f, bar = half * 0.1f;
    auto carve = [&](Vec2 a, Vec2 b) { canvas.fill(Shape::segment(a, b, bar), Palette::paper); };
    for (int g = 0; g < 4; ++g) {
        // Characters 0 and 1 fill the right column from the top down, 2 and 3 the left one. With a
        // half side of 50, each centre is 20 pixels off the middle both ways and its strokes reach
        // 14.4 further, which keeps them inside the frame at 41.
        Vec2 o = c + Vec2{g < 2 ? cell * 0.5f : -cell * 0.5f, g % 2 == 0 ? -cell * 0.5f : cell * 0.5f};
        float s = cell * 0.36f;
        // One of four patterns is chosen from the character's place and the seed; the last else
        // takes 3 and anything above it.
        int kind = static_cast<int>(Noise::hash(g, seed, 97u) * 4.0f);
        carve(o + Vec2{-s, -s}, o + Vec2{s, -s});
        if (kind == 0) {
            carve(o + Vec2{0, -s}, o + Vec2{0, s});
            carve(o + Vec2{-s, s * 0.1f}, o + Vec2{s, s * 0.1f});
            carve(o + Vec2{-s, s}, o + Vec2{s, s});
        } else if (kind == 1) {
            carve(o + Vec2{-s, -s}, o + Vec2{-s, s});
            carve(o + Vec2{s, -s}, o + Vec2{s, s});
            carve(o + Vec2{-s, s}, o + Vec2{s, s});
            carve(o + Vec2{-s * 0.3f, 0}, o + Vec2{s * 0.3f, 0});
        } else if (kind == 2) {
            carve(o + Vec2{-s * 0.4f, -s}, o + Vec2{-s * 0.4f, s});
            carve(o + Vec2{s * 0.4f, -s * 0.3f}, o + Vec2{s * 0.4f, s});
            carve(o + Vec2{-s, s * 0.2f}, o + Vec2{s, s * 0.2f});
        } else {
            carve(o + Vec2{-s, 0}, o + Vec2{s, 0});
            carve(o + Vec2{0, 0}, o + Vec2{-s, s});
            carve(o + Vec2{0, 0}, o + Vec2{s, s});
            carve(o + Vec2{0, -s}, o + Vec2{0, 0});
        }
    }
    canvas.stroke(Shape::rect({c.x - half * 0.82f, c.y - half * 0.82f, half * 1.64f, half * 1.64f}),
                  bar * 0.8f, Palette::paper);
    // The stamp did not take everywhere.
    int x0 = static_cast<int>(box.x), y0 = static_cast<int>(box.y);
    // This walks the pixels of the whole box, not just the seal, so anything painted there earlier
    // is worn too. The samples are taken by canvas position, so the same seed wears differently in
    // another place.
    for (int y = y0; y < y0 + static_cast<int>(box.h); ++y) {
        for (int x = x0; x < x0 + static_cast<int>(box.w); ++x) {
            float n = noise.at(x * 2 + seed * 37, y * 2);
            float speck = Noise::hash(x, y, static_cast<uint32_t>(seed));
            // Wear has two sources. Noise below 0.22 fades the ink in patches: 0.12 gives an
            // erasing strength of one half, 0.02 or less the full strength. Pixels whose hash
            // exceeds 0.985 get a further 0.8, which makes scattered specks.
            float gone = engine::clamp01((0.22f - n) * 5.0f) + (speck > 0.985f ? 0.8f : 0.0f);
            if (gone > 0.0f) canvas.blend(x, y, Color::black().withAlpha(gone), Blend::Erase);
        }
    }
}

void Emblems::sparkle(engine::Painter& canvas, Vec2 centre, float size, Color color) {
    canvas.glow(Shape::circle(centre, size * 0.12f), size * 0.5f, color.withAlpha(color.a * 0.5f));
    // Two crossing diamonds make the four rays, the upright one at full length and the level one
    // at 0.7 of it. At size 12 they reach 12 and 8.4 pixels, and the core of radius 1.68 covers
    // their crossing, 1.08 to either side. The core is white whatever the colour.
    float t = size * 0.09f;
    canvas.fill(
        Outline({centre + Vec2{0, -size}, centre + Vec2{t, 0}, centre + Vec2{0, size}, centre + Vec2{-t, 0}}),
        color);
    canvas.fill(Outline({centre + Vec2{-size * 0.7f, 0}, centre + Vec2{0, t}, centre + Vec2{size * 0.7f, 0},
                         centre + Vec2{0, -t}}),
                color);
    canvas.fill(Shape::circle(centre, size * 0.14f), Color::white());
}

}  // namespace scene
