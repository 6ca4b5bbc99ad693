/*
 * Lays out a number as digit sprites, moves its object up and destroys it when the movement ends,
 * so each object serves one number.
 */
#include "screens/ImgPressNum.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

void ImgPressNum::init(int t_num) {
    for (const auto& image : img_num)
        if (image) image->gameObject().setActive(false);
    size_t k = 0;
    // Digits run from the most significant: -120 shows 120, and with two images 1200 shows 12. A
    // missing image still uses up its digit.
    for (const char c : std::to_string(t_num)) {
        if (c < '0' || c > '9') continue;
        if (k >= img_num.size()) break;
        if (engine::Image* image = img_num[k++].get()) {
            image->sprite = res_num[static_cast<size_t>(c - '0')];
            image->gameObject().setActive(true);
        }
    }
    engine::GameObject& self = gameObject();
    scene().tweens().localMoveY(self, self.localPosition().y + kRise, kRiseSeconds).onComplete([this] {
        moveOver();
    });
}

void ImgPressNum::moveOver() {
    gameObject().destroy();
}
