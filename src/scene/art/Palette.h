#pragma once

#include "engine/Math.h"

namespace scene {

// The few colours that every picture is mixed from, so that the screens read as one painted set.
struct Palette {
    static constexpr engine::Color ink = engine::Color::hex(0x1E1B1A);
    static constexpr engine::Color inkSoft = engine::Color::hex(0x3A3533);
    static constexpr engine::Color paper = engine::Color::hex(0xF2E6CC);
    static constexpr engine::Color paperDark = engine::Color::hex(0xDCC9A3);
    static constexpr engine::Color paperShade = engine::Color::hex(0xB99D70);
    static constexpr engine::Color cinnabar = engine::Color::hex(0xB8322A);
    static constexpr engine::Color cinnabarDark = engine::Color::hex(0x7A1D18);
    static constexpr engine::Color cinnabarLight = engine::Color::hex(0xDD5B43);
    static constexpr engine::Color jade = engine::Color::hex(0x2F7D6D);
    static constexpr engine::Color jadeDark = engine::Color::hex(0x17463D);
    static constexpr engine::Color jadeLight = engine::Color::hex(0x7CC2A8);
    static constexpr engine::Color gold = engine::Color::hex(0xE8C36A);
    static constexpr engine::Color goldDark = engine::Color::hex(0x9C7128);
    static constexpr engine::Color goldLight = engine::Color::hex(0xFBEAB4);
    static constexpr engine::Color wood = engine::Color::hex(0x6B4226);
    static constexpr engine::Color woodDark = engine::Color::hex(0x3A2314);
    static constexpr engine::Color steel = engine::Color::hex(0xD5DEE3);
    static constexpr engine::Color steelDark = engine::Color::hex(0x6C7C88);
    static constexpr engine::Color shadow = engine::Color::hex(0x120C08, 0.45f);
    static constexpr engine::Color night = engine::Color::hex(0x1C2430);
    static constexpr engine::Color mist = engine::Color::hex(0xCFCABB);
    static constexpr engine::Color moon = engine::Color::hex(0xF6EED6);

    // Linear mix of two colours, alpha included.
    static constexpr engine::Color mix(engine::Color a, engine::Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr engine::Color lighter(engine::Color c, float t) {
        return mix(c, engine::Color{1, 1, 1, c.a}, t);
    }
    static constexpr engine::Color darker(engine::Color c, float t) {
        return mix(c, engine::Color{0, 0, 0, c.a}, t);
    }
};

}  // namespace scene
