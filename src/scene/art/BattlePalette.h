/*
 * Fixed compile-time colours for battle art, plus three blending helpers that derive shades from
 * them. Nothing here holds state; darker() and lighter() both go through mix() and differ only in
 * the end colour they blend towards.
 */
#pragma once

#include "engine/Math.h"

namespace scene {

// The battle's shared colours: ink outlines on paper, cinnabar, jade and gold.
struct BattlePalette {
    static constexpr engine::Color ink = engine::Color::hex(0x1A1614);
    // Same ink as above at 0.55 alpha, so what lies under it shows through; a change to the ink's
    // hex value has to be made in both.
    static constexpr engine::Color inkSoft = engine::Color::hex(0x1A1614, 0.55f);
    static constexpr engine::Color paper = engine::Color::hex(0xF3E9D2);
    static constexpr engine::Color paperShade = engine::Color::hex(0xD9C8A5);
    static constexpr engine::Color cinnabar = engine::Color::hex(0xC0352B);
    static constexpr engine::Color cinnabarDark = engine::Color::hex(0x7E1D18);
    static constexpr engine::Color jade = engine::Color::hex(0x3FA58A);
    static constexpr engine::Color jadeLight = engine::Color::hex(0x9FE3C8);
    static constexpr engine::Color jadeDark = engine::Color::hex(0x1D5E4E);
    static constexpr engine::Color gold = engine::Color::hex(0xE9BE5A);
    static constexpr engine::Color goldLight = engine::Color::hex(0xFFF0B8);
    static constexpr engine::Color goldDark = engine::Color::hex(0x9A6A1E);
    static constexpr engine::Color steel = engine::Color::hex(0xDCE4EA);
    static constexpr engine::Color steelDark = engine::Color::hex(0x7D8A96);
    static constexpr engine::Color skin = engine::Color::hex(0xF1C9A0);
    static constexpr engine::Color skinShade = engine::Color::hex(0xC98F66);
    static constexpr engine::Color shadow = engine::Color::hex(0x0B0805, 0.42f);
    static constexpr engine::Color poison = engine::Color::hex(0x8BD449);
    static constexpr engine::Color poisonDark = engine::Color::hex(0x3C6E1E);
    static constexpr engine::Color violet = engine::Color::hex(0x7C3F9E);
    static constexpr engine::Color violetDark = engine::Color::hex(0x3B1A52);
    static constexpr engine::Color ice = engine::Color::hex(0xBFE6FF);
    static constexpr engine::Color iceDark = engine::Color::hex(0x4F86B8);
    static constexpr engine::Color fire = engine::Color::hex(0xFF8A2A);
    static constexpr engine::Color fireCore = engine::Color::hex(0xFFE9A0);

    // Blends each channel, alpha included, in a straight line: t = 0 gives a and t = 1 gives b. t
    // is not clamped, so values outside 0..1 run past the two colours.
    static constexpr engine::Color mix(engine::Color a, engine::Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // The black it blends with takes c's own alpha, so transparency is unchanged: a channel of 0.8
    // darkened by 0.3 becomes 0.56.
    static constexpr engine::Color darker(engine::Color c, float by = 0.3f) {
        return mix(c, engine::Color{0, 0, 0, c.a}, by);
    }
    // Keeps alpha in the same way while moving towards white: 0.8 lightened by 0.3 becomes 0.86.
    static constexpr engine::Color lighter(engine::Color c, float by = 0.3f) {
        return mix(c, engine::Color{1, 1, 1, c.a}, by);
    }
};

}  // namespace scene
