#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "scene/art/Noise.h"

namespace scene {

// The ten martial arts (equipment items 0..9): each a weapon or hand emblem over a wash disc of its own
// colour, ringed by one sweep of the brush.
class EquipPainter {
public:
    static constexpr int kCount = 10;
    static constexpr int kSize = 256;

    static engine::Painter paint(int index, const Noise& noise);
    static engine::Color tone(int index);

private:
    static void backdrop(engine::Painter& canvas, engine::Color tone, const Noise& noise, int seed);
    static void palm(engine::Painter& canvas);
    static void fist(engine::Painter& canvas);
    static void staff(engine::Painter& canvas);
    static void fan(engine::Painter& canvas);
    static void needles(engine::Painter& canvas);
    static void bow(engine::Painter& canvas);
    static void whip(engine::Painter& canvas);
    static void zither(engine::Painter& canvas);
};

}  // namespace scene
