#pragma once

#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/TextCache.h"

namespace engine {
class DrawList;
class FontRasterizer;
}  // namespace engine

namespace platform {

// What the desktop shows in place of an ad: the whole canvas darkened, a title with the seconds left,
// a line saying what it stands in for, and a bar that runs down.
class VideoOverlay {
public:
    // `left` is the share of the play time still to run, 0..1. Without fonts only the shapes show.
    void draw(engine::DrawList& list, engine::FontRasterizer* fonts, std::string_view title,
              std::string_view line, float left);

private:
    void addText(engine::DrawList& list, engine::FontRasterizer& fonts, std::string_view text, int size,
                 engine::Vec2 centre, engine::Color color);

    engine::TextCache texts_{16};
    // The runs of the last frame, held until the device has drawn them: a page is only filled anew
    // when nobody holds its cells.
    std::vector<engine::SpritePtr> drawn_;
};

}  // namespace platform
