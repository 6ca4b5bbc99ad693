#pragma once

#include "engine/Math.h"
#include "scene/art/InkCanvas.h"
#include "scene/art/Noise.h"

namespace scene {

// The ten martial arts (equipment items 0..9): each a weapon or hand emblem over a wash disc of its own
// colour, ringed by one sweep of the brush.
class EquipPainter {
public:
    static constexpr int kCount = 10;
    static constexpr int kSize = 256;

    static InkCanvas paint(int index, const Noise& noise);
    static engine::Color tone(int index);

private:
    static void backdrop(InkCanvas& canvas, engine::Color tone, const Noise& noise, int seed);
    static void palm(InkCanvas& canvas);
    static void fist(InkCanvas& canvas);
    static void staff(InkCanvas& canvas);
    static void fan(InkCanvas& canvas);
    static void needles(InkCanvas& canvas);
    static void bow(InkCanvas& canvas);
    static void whip(InkCanvas& canvas);
    static void zither(InkCanvas& canvas);
};

}  // namespace scene
