/*
 * Draws a number with digit images, lets it rise by kRise and then destroys its object. The
 * rectangle methods predict the area a number covers, so that a caller can place a new one clear
 * of those still rising.
 */
#include "screens/ImgPressNum.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

size_t ImgPressNum::digitsOf(int t_num) {
    const std::string text = std::to_string(t_num);
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// The union of the boxes of the images that the digits will use, taken from their layout, so it
// also works on a template before init. -120 counts as three digits.
engine::Rect ImgPressNum::shapeOf(int t_num) const {
    const size_t digits = std::min(digitsOf(t_num), img_num.size());
    engine::Rect out;
    bool any = false;
    for (size_t k = 0; k < digits; ++k) {
        const engine::Image* image = img_num[k].get();
        if (!image) continue;
        const engine::Vec3 at = image->gameObject().localPosition();
        const engine::Rect r{at.x - image->size.x * 0.5f, at.y - image->size.y * 0.5f, image->size.x,
                             image->size.y};
        if (!any) {
            out = r;
            any = true;
            continue;
        }
        const float left = std::min(out.x, r.x), bottom = std::min(out.y, r.y);
        out = {left, bottom, std::max(out.x + out.w, r.x + r.w) - left,
               std::max(out.y + out.h, r.y + r.h) - bottom};
    }
    return out;
}

engine::Rect ImgPressNum::bounds() const {
    engine::Rect r = shapeOf(shown_);
    const engine::Vec3 at = gameObject().localPosition();
    r.x += at.x;
    r.y += at.y;
    return r;
}

engine::Rect ImgPressNum::pathLeft() const {
    // Started at y 100 with a shape from -20 to 20, the path's top is 100 + 80 - 20 + 40 = 200.
    // Now at y 130 the box begins at 110, so 90 units of height remain.
    const engine::Rect now = bounds();
    const float top = start_y_ + kRise + shapeOf(shown_).y + now.h;
    return {now.x, now.y, now.w, std::max(now.h, top - now.y)};
}

engine::Rect ImgPressNum::pathFrom(engine::Vec2 at, const engine::Rect& shape) {
    return {at.x + shape.x, at.y + shape.y, shape.w, shape.h + kRise};
}

void ImgPressNum::init(int t_num) {
    shown_ = t_num;
    // The object must be in place before init, since pathLeft measures the whole rise from this
    // height.
    start_y_ = gameObject().localPosition().y;
    for (const auto& image : img_num)
        if (image) image->gameObject().setActive(false);
    size_t k = 0;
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
