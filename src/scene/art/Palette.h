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
    // The dot that calls the player to something new: a brighter red than any seal, apart from them.
    static constexpr engine::Color alert = engine::Color::hex(0xF0281E);

    // The battle's figures and effects are small on a busy ground, so they take brighter tints of the
    // same hues (and a deeper ink for their outlines).
    static constexpr engine::Color inkDeep = engine::Color::hex(0x1A1614);
    static constexpr engine::Color inkWash = engine::Color::hex(0x1A1614, 0.55f);
    static constexpr engine::Color paperBright = engine::Color::hex(0xF3E9D2);
    static constexpr engine::Color paperShadeBright = engine::Color::hex(0xD9C8A5);
    static constexpr engine::Color cinnabarBright = engine::Color::hex(0xC0352B);
    static constexpr engine::Color cinnabarDarkBright = engine::Color::hex(0x7E1D18);
    static constexpr engine::Color jadeBright = engine::Color::hex(0x3FA58A);
    static constexpr engine::Color jadeLightBright = engine::Color::hex(0x9FE3C8);
    static constexpr engine::Color jadeDarkBright = engine::Color::hex(0x1D5E4E);
    static constexpr engine::Color goldRich = engine::Color::hex(0xE9BE5A);
    static constexpr engine::Color goldLightBright = engine::Color::hex(0xFFF0B8);
    static constexpr engine::Color goldDarkDeep = engine::Color::hex(0x9A6A1E);
    static constexpr engine::Color steelBright = engine::Color::hex(0xDCE4EA);
    static constexpr engine::Color steelDarkBright = engine::Color::hex(0x7D8A96);
    static constexpr engine::Color castShadow = engine::Color::hex(0x0B0805, 0.42f);  // on the ground
    static constexpr engine::Color skin = engine::Color::hex(0xF1C9A0);
    static constexpr engine::Color poison = engine::Color::hex(0x8BD449);
    static constexpr engine::Color poisonDark = engine::Color::hex(0x3C6E1E);
    static constexpr engine::Color violet = engine::Color::hex(0x7C3F9E);
    static constexpr engine::Color violetDark = engine::Color::hex(0x3B1A52);
    static constexpr engine::Color ice = engine::Color::hex(0xBFE6FF);
    static constexpr engine::Color iceDark = engine::Color::hex(0x4F86B8);
    static constexpr engine::Color fire = engine::Color::hex(0xFF8A2A);
    static constexpr engine::Color fireCore = engine::Color::hex(0xFFE9A0);
    // The hero's ring and outline: a hot magenta that no foe, ground or wall of the battle wears (the
    // foes' golds, saffrons and violets, the grounds' earth, snow, stone and sand all lie far from it).
    static constexpr engine::Color heroMark = engine::Color::hex(0xFF36C8);

    // Linear mix of two colours, alpha included.
    static constexpr engine::Color mix(engine::Color a, engine::Color b, float t) {
        // t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot. A
        // channel going from 0.2 to 0.6 at t 0.25 becomes 0.3.
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // The white borrows c's alpha, so the mix leaves the opacity alone and `shadow` stays at 0.45.
    // With the default t a channel of 0.5 becomes 0.65.
    static constexpr engine::Color lighter(engine::Color c, float t = 0.3f) {
        return mix(c, engine::Color{1, 1, 1, c.a}, t);
    }
    // Keeps alpha in the same way. Mixing with black scales the three channels equally, so 0.5
    // becomes 0.35 by default and the hue holds, whereas `lighter` also washes it out.
    static constexpr engine::Color darker(engine::Color c, float t = 0.3f) {
        return mix(c, engine::Color{0, 0, 0, c.a}, t);
    }
};

}  // namespace scene
