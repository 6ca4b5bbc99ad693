#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/TextCache.h"

namespace engine {
class DrawList;
class FontRasterizer;
}  // namespace engine

namespace app {

// The desktop's F3 readout: a few lines of figures on a dark plate in the canvas's bottom right
// corner, over everything the game draws. Without fonts only the plate shows.
class DebugOverlay {
public:
    void draw(engine::DrawList& list, engine::FontRasterizer* fonts, const std::vector<std::string>& lines);

private:
    engine::TextCache texts_{64};
    // The runs of the last frame, held until the device has drawn them.
    std::vector<engine::SpritePtr> drawn_;
};

}  // namespace app
