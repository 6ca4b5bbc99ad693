#pragma once

#include "scene/art/ArtBook.h"
#include "scene/art/FigureLook.h"
#include "scene/art/FigureSprites.h"

namespace scene {

// Paints every part of a figure into the art book, at the figure's own height.
class FigurePainter {
public:
    // `pixelsPerUnit`: texture pixels per world unit; a tall boss may take fewer to stay small.
    static FigureSprites paint(ArtBook& book, const FigureLook& look, float pixelsPerUnit);
    // The soft round shadow under every figure, one world unit across; rigs flatten it.
    static engine::SpritePtr paintShadow(ArtBook& book);
};

}  // namespace scene
