/*
 * Measures how clearly a run of text stands out in a painted picture. The strokes are found by
 * their colour, the pixels just past their blended edge are taken as the surroundings, and the
 * fill is compared with each of those by the WCAG contrast ratio. The result is a low-end value of
 * these ratios, not their average, so a partly unreadable run is not hidden by its good parts. A
 * run is read from one line of text by parse and then handed to measure with the picture.
 */
#include "tools/contrast/ContrastMeter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace contrast {

namespace {

// Undoes the sRGB curve, giving linear light from 0 to 1. Value 10 (0.039) still takes the
// straight part, 11 (0.043) the power.
double channel(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// RRGGBBAA; false unless it is one.
bool readColour(const std::string& word, Rgb& rgb, float& alpha) {
    // Checked first because strtoul would also accept a sign, leading spaces or a shorter number.
    if (word.size() != 8 || word.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    const unsigned long v = std::strtoul(word.c_str(), nullptr, 16);
    // The casts keep the low byte of each shift: FF8000CC gives 255, 128, 0 and alpha 204/255 =
    // 0.8.
    rgb = {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8)};
    alpha = static_cast<float>(v & 0xFF) / 255.0f;
    return true;
}

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the end
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
};

// Rounds outwards, then clips to the picture: left 10.4 and right 20.2 with pad 3 give 7 to 24. A
// run outside the picture ends with a width or height of zero or less.
Box boxOf(const Picture& p, const Run& run, int pad) {
    return {std::max(0, static_cast<int>(std::floor(run.left)) - pad),
            std::max(0, static_cast<int>(std::floor(run.top)) - pad),
            std::min(p.width, static_cast<int>(std::ceil(run.right)) + pad),
            std::min(p.height, static_cast<int>(std::ceil(run.bottom)) + pad)};
}

// The ground round a run: the middle value of each channel along the edge of its box.
Rgb groundRound(const Picture& p, const Box& box) {
    // Needs a box that is not empty. The middle value ignores a few stray pixels on the edge,
    // where an average would shift.
    std::vector<uint8_t> r, g, b;
    const auto take = [&](int x, int y) {
        const Rgb& c = p.at(x, y);
        r.push_back(c.r);
        g.push_back(c.g);
        b.push_back(c.b);
    };
    for (int x = box.x0; x < box.x1; ++x) {
        take(x, box.y0);
        take(x, box.y1 - 1);
    }
    for (int y = box.y0; y < box.y1; ++y) {
        take(box.x0, y);
        take(box.x1 - 1, y);
    }
    const auto middle = [](std::vector<uint8_t>& v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return {middle(r), middle(g), middle(b)};
}

uint8_t blend(uint8_t over, uint8_t under, float alpha) {
    return static_cast<uint8_t>(std::lround(over * alpha + under * (1.0f - alpha)));
}

}  // namespace

double ContrastMeter::luminance(Rgb c) {
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the colours does not matter; the result runs from 1 for equal luminance to 21 for
// black and white.
double ContrastMeter::ratio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastMeter::Reading ContrastMeter::measure(const Picture& picture, const Run& run) {
    Reading reading;
    if (run.covered) return reading;
    if (run.fillAlpha < kLeastAlpha) {
        reading.kind = Kind::Translucent;
        return reading;
    }
    // Strokes are sought in cell alone; box adds 3 pixels so that the marks, reaching 2 pixels
    // out, have room.
    const Box cell = boxOf(picture, run, 0);
    const Box box = boxOf(picture, run, 3);
    if (cell.w() <= 0 || cell.h() <= 0) return reading;
    // A see-through fill shows blended with the ground it lies on.
    Rgb fill = run.fill;
    if (run.fillAlpha < 0.98f) {
        const Rgb ground = groundRound(picture, box);
        fill = {blend(fill.r, ground.r, run.fillAlpha), blend(fill.g, ground.g, run.fillAlpha),
                blend(fill.b, ground.b, run.fillAlpha)};
    }

    // 0: ground, 1: a stroke, 2: next to one (the blended edge), 3: just past that.
    std::vector<uint8_t> mark(static_cast<size_t>(box.w()) * static_cast<size_t>(box.h()), 0);
    // Takes picture coordinates and shifts them to the box's corner.
    const auto at = [&](int x, int y) -> uint8_t& {
        return mark[static_cast<size_t>(y - box.y0) * static_cast<size_t>(box.w()) + (x - box.x0)];
    };
    std::vector<std::pair<int, int>> strokes;
    // An outline about as dark or as light as the fill only makes the strokes bolder: it is theirs.
    const bool boldened = run.outline && ratio(*run.outline, fill) < kOwnOutlineRatio;
    const auto isStroke = [&](const Rgb& c) {
        return near(c, fill, kFillTolerance) || (boldened && near(c, *run.outline, kFillTolerance));
    };
    for (int y = cell.y0; y < cell.y1; ++y)
        for (int x = cell.x0; x < cell.x1; ++x)
            if (isStroke(picture.at(x, y))) strokes.emplace_back(x, y);
    reading.strokePixels = static_cast<int>(strokes.size());
    const long area = static_cast<long>(cell.w()) * cell.h();
    // Too few matches to judge: at least 12 are needed and 2% of the cell, so 20 in a cell of 1000
    // pixels.
    if (strokes.size() < 12 || static_cast<long>(strokes.size()) * 50 < area) return reading;

    // Strokes are marked before their surroundings, so that the next pass cannot take one for an
    // edge.
    for (const auto& [x, y] : strokes)
        at(x, y) = 1;
    for (const auto& [x, y] : strokes)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < box.x0 || py < box.y0 || px >= box.x1 || py >= box.y1) continue;
                uint8_t& m = at(px, py);
                // A 3 may still turn into 2 when a later stroke lies closer; 1 and 2 are final.
                if (m == 1 || m == 2) continue;
                // Limit 5 keeps (2, 1) and drops the corner (2, 2), whose squared distance is 8.
                const int d2 = dx * dx + dy * dy;
                if (std::max(std::abs(dx), std::abs(dy)) <= 1)
                    m = 2;
                else if (d2 <= 5 && !isStroke(picture.at(px, py)))
                    m = 3;
            }
    std::vector<double> ratios;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x)
            if (at(x, y) == 3) ratios.push_back(ratio(fill, picture.at(x, y)));
    reading.kind = Kind::Measured;
    reading.aroundPixels = static_cast<int>(ratios.size());
    if (ratios.empty()) {
        reading.ratio = 1.0;  // nothing round the strokes differs from them
        return reading;
    }
    // Index of the ratio that a share kShareReached of the pixels reaches. Were it 0.75, 8 ratios
    // would give index 2, with six of the eight at or above it.
    const size_t nth =
        static_cast<size_t>(std::floor((1.0 - kShareReached) * static_cast<double>(ratios.size())));
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(nth), ratios.end());
    reading.ratio = ratios[nth];
    return reading;
}

// Fields are split by blanks and the text comes last, so it may hold blanks itself; a bad field
// refuses the whole line.
std::optional<Run> ContrastMeter::parse(const std::string& line) {
    std::istringstream in(line);
    Run run;
    std::string fill, edge, shown;
    if (!(in >> run.left >> run.top >> run.right >> run.bottom >> fill >> edge >> run.outlinePx >>
          run.fontPx >> shown))
        return std::nullopt;
    if (shown != "shown" && shown != "covered") return std::nullopt;
    run.covered = shown == "covered";
    if (!readColour(fill, run.fill, run.fillAlpha)) return std::nullopt;
    // A dash means no outline. An outline's alpha must be readable but is not kept.
    if (edge != "-") {
        Rgb rgb;
        float alpha = 0.0f;
        if (!readColour(edge, rgb, alpha)) return std::nullopt;
        run.outline = rgb;
    }
    std::getline(in >> std::ws, run.text);
    return run;
}

}  // namespace contrast
