#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RichText.h"

namespace engine {

class FontRasterizer;
class TextCache;

// Rich text set in lines: broken at "\n", and wrapped to a width between words or between any two
// CJK characters. Each line is a row of same-colour segments, each one cached run wide.
class TextLayout {
public:
    struct Segment {
        SpritePtr sprite;  // the run's cell, held so that nothing is painted over it
        std::optional<Color> color;
        float x = 0.0f;  // from the line's left edge, local units
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Line {
        std::vector<Segment> segments;
        float width = 0.0f;
    };

    // No wrapping when `maxWidth` is 0 or less. A word wider than the width stands alone on its line.
    static TextLayout build(const std::vector<RichText::Run>& runs, FontRasterizer& fonts, TextCache& cache,
                            int pixelSize, float maxWidth);

    const std::vector<Line>& lines() const { return lines_; }
    float lineHeight() const { return lineHeight_; }
    // The widest line.
    float width() const;

private:
    std::vector<Line> lines_;
    float lineHeight_ = 0.0f;
};

}  // namespace engine
