#pragma once

#include "engine/Math.h"
#include "engine/render/Painter.h"
#include "scene/art/Noise.h"

namespace scene {

// The widgets' pictures: the paper scroll panel, lacquer buttons, round sound buttons, the title's
// brush swash and the small flat pieces.
class UiPainter {
public:
    // Nine-slice margins, in pixels of the pictures below.
    static constexpr float kPanelBorder = 96.0f;
    static constexpr float kButtonBorder = 56.0f;

    struct Lacquer {
        engine::Color light;  // top of the face
        engine::Color dark;   // bottom of the face
        engine::Color trim;   // the inlaid line
    };
    static constexpr Lacquer kRed{engine::Color::hex(0xD4503C), engine::Color::hex(0x862019),
                                  engine::Color::hex(0xEFC867)};
    static constexpr Lacquer kJade{engine::Color::hex(0x5AA88E), engine::Color::hex(0x1C5447),
                                   engine::Color::hex(0xEFC867)};
    static constexpr Lacquer kGold{engine::Color::hex(0xF6DA8A), engine::Color::hex(0xB5842C),
                                   engine::Color::hex(0x6E4A16)};

    static engine::Painter panel(const Noise& noise);
    static engine::Painter button(const Lacquer& lacquer);
    static engine::Painter soundButton(bool on);
    static engine::Painter title(const Noise& noise);
    static engine::Painter coin();
    static engine::Painter seal(const Noise& noise);
    static engine::Painter white();

private:
    static void roller(engine::Painter& canvas, float top, float height);
    static void paperGrain(engine::Painter& canvas, engine::Rect area, const Noise& noise);
};

}  // namespace scene
