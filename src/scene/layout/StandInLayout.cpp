#include "scene/layout/StandInLayout.h"

#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"

namespace scene {

void StandInLayout::addCard(UiKit& kit, engine::GameObject* root, std::string title) {
    kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas);
    engine::Image* card = kit.panel("panel", root, {}, {640, 300});
    card->raycastTarget = false;  // it has no buttons, so it must not swallow the screen's own
    kit.label("title", &card->gameObject(), std::move(title), 64, {0, 0}, {560, 120}, Palette::ink);
}

engine::Button* StandInLayout::addButton(UiKit& kit, engine::GameObject& root, std::string name,
                                         UiKit::ButtonFace face, std::string caption, float x) {
    // The card ends at -150 and the buttons' top is at -155, leaving a gap of 5.
    constexpr engine::Vec2 kSize{280.0f, 100.0f};
    return kit.button(std::move(name), &root, face, std::move(caption), {x, -205.0f}, kSize);
}

}  // namespace scene
