#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace contrast {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A picture's pixels, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    const Rgb& at(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x];
    }
};

// One run of a label as the game listed it beside its screenshot (app::TextDump).
struct Run {
    float left = 0, top = 0, right = 0, bottom = 0;  // picture pixels
    Rgb fill;
    float fillAlpha = 1.0f;
    std::optional<Rgb> outline;
    float outlinePx = 0.0f;
    float fontPx = 0.0f;
    bool covered = false;  // the game found it under something drawn later
    std::string text;
};

// How well a run of text stands out from what is drawn round its strokes, by the WCAG contrast ratio.
// The strokes are the run's pixels of its own fill colour; what lies under them is read a little off
// their edges (past the blended pixel at the edge), where an outline or the ground shows.
class ContrastMeter {
public:
    static constexpr double kLeastRatio = 4.5;
    // A pixel within this of the fill on every channel is a stroke's.
    static constexpr int kFillTolerance = 12;
    // The ratio that this share of the pixels round the strokes reaches: the middle one, so that the
    // blended edges of strokes close together (a small or shrunk text) neither pass nor fail a run.
    static constexpr double kShareReached = 0.5;
    // A run fainter than this is caught fading in or out, not shown to be read.
    static constexpr float kLeastAlpha = 0.35f;
    // An outline closer to the fill than this is read as part of the strokes, and the ground past it
    // is what they stand against.
    static constexpr double kOwnOutlineRatio = 2.0;

    enum class Kind { Measured, Covered, Translucent };
    struct Reading {
        Kind kind = Kind::Covered;
        double ratio = 0.0;
        int strokePixels = 0;
        int aroundPixels = 0;
    };

    // WCAG relative luminance of an sRGB colour, 0..1.
    static double luminance(Rgb c);
    // WCAG contrast ratio, 1..21.
    static double ratio(Rgb a, Rgb b);
    // Covered: the game found it under something drawn later, or too few pixels of its fill show (it
    // is off the picture). Translucent: the run is fainter than kLeastAlpha. A fill between that and opaque
    // is looked for blended with the ground round the run.
    static Reading measure(const Picture& picture, const Run& run);
    // One line of the game's list; none for a line that does not read.
    static std::optional<Run> parse(const std::string& line);
};

}  // namespace contrast
