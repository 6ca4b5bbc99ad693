#pragma once

#include <string>
#include <vector>

#include "engine/render/CanvasShape.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextCache.h"

namespace engine {
class DrawList;
class FontRasterizer;
}  // namespace engine

namespace app {

// The desktop's F3 readout: a few lines of figures on a dark plate in the canvas's bottom right
// corner, over everything the game draws; or any other lines on a plate placed by a Look. Without fonts
// only the plate shows.
class DebugOverlay {
public:
    // Where the plate lies, in canvas units (origin at the centre, y up), and the text's colour. The
    // default is the F3 readout's: growing upwards from above the bottom right corner, whatever the
    // canvas's width.
    struct Look {
        enum class Side { Left, Right };
        Side side = Side::Right;  // the side edge of the canvas the plate keeps to
        float inset = 20.0f;      // from that edge to the plate
        float edge = -engine::CanvasShape::kHeight / 2.0f + 20.0f;  // the plate's bottom, or its top
        bool hangs = false;    // true: `edge` is its top and it grows downwards
        float width = 380.0f;  // 0: across the canvas, `inset` from both side edges
        engine::Color ink = engine::Color::hex(0x9FE3C8);
    };

    void draw(engine::DrawList& list, engine::FontRasterizer* fonts, const std::vector<std::string>& lines);
    void draw(engine::DrawList& list, engine::FontRasterizer* fonts, const std::vector<std::string>& lines,
              const Look& look);

private:
    engine::TextCache texts_{64};
    // The runs of the last frame, held until the device has drawn them.
    std::vector<engine::SpritePtr> drawn_;
};

}  // namespace app
