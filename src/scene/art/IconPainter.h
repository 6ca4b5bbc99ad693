#pragma once

#include "engine/render/Painter.h"

namespace scene {

// The game's icon for the desktop's launchers: a sword flying on a lacquer tile in a gold rim, with
// the red seal in its corner, in the look of the attack skills' icons.
class IconPainter {
public:
    static constexpr int kSize = 256;  // pixels square

    static engine::Painter paint();
};

}  // namespace scene
