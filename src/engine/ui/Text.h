#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class TextCache;

// A label: UTF-8 text (rich-text colour tags included) set inside the widget's rect, wrapped to its
// width. Text that does not fit in height overflows the rect.
class Text final : public BehaviourOf<Text, Graphic> {
public:
    enum class Alignment : uint8_t {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    std::string text;
    int fontSize = 32;  // canvas units at scale 1
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1.0f;  // times the font's line height
    bool wrap = true;          // within size.x, when it is above 0
    bool richText = true;      // colour tags read as markup, not as text
    std::optional<Color> outline;
    float outlineWidth = 2.0f;  // local units
    std::optional<Color> shadow;
    Vec2 shadowOffset{3.0f, -3.0f};  // local units

    void draw(RenderContext& ctx) const override;
    // The extent of the set text, through the scene's font rasterizer; zero without one.
    Vec2 preferredSize() const;

private:
    // The layout of the current text, rebuilt when what it depends on changes.
    const TextLayout& layout(FontRasterizer& fonts, TextCache& cache) const;
    void drawPass(const RenderContext& ctx, const TextLayout& lay, const Affine2D& model,
                  const std::optional<Color>& flat) const;
    // Lists the run drawn through `model` in `color` where the frame's texts are asked for.
    void record(const RenderContext& ctx, const Affine2D& model, const TextLayout::Segment& seg,
                Color color) const;

    struct LayoutKey {
        std::string text;
        int fontSize = 0;
        float maxWidth = 0.0f;
        bool richText = true;
        const FontRasterizer* fonts = nullptr;
    };
    mutable LayoutKey key_;
    mutable TextLayout layout_;
};

}  // namespace engine
