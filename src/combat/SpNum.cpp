/*
 * Writes and colours the label once, then leaves the motion to a tween whose completion destroys
 * the object. The tween runs even without a label, so the object goes in any case.
 */
#include "combat/SpNum.h"

#include <string>

#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kRise = 1.0f;  // world units
constexpr float kRiseSeconds = 0.5f;

std::string gain(int t_num) {
    std::string text = "+";
    text += std::to_string(t_num);
    return text;
}

}  // namespace

void SpNum::init(int t_num, int type) {
    // Set once: the text never changes while the number rises, so its layout is built only once.
    if (txt_num) {
        engine::Text& label = *txt_num;
        switch (type) {
            case Type::kHit:
                label.text = std::to_string(t_num);
                label.color = engine::Color::white();
                break;
            case Type::kGain:
                label.text = gain(t_num);
                label.color = {1.0f, 1.0f, 0.0f, 1.0f};
                break;
            case Type::kGreenGain:
                label.text = gain(t_num);
                label.color = {0.0f, 1.0f, 0.0f, 1.0f};
                break;
            // No colour is set here, which is what keeps the template's own.
            case Type::kHeavy:
                label.text = std::to_string(t_num);
                break;
            // An unknown type leaves the label as it was, yet the object still rises and goes.
            default:
                break;
        }
    }
    engine::GameObject& self = gameObject();
    // The goal is taken from the local height at the start: a number at 0.5 ends at 1.5 under its
    // parent.
    scene().tweens().localMoveY(self, self.localPosition().y + kRise, kRiseSeconds).onComplete([this] {
        moveOver();
    });
}

void SpNum::moveOver() {
    gameObject().destroy();
}
