#include "battle/ImgEndSkill.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr int64_t kWan = 10000;
constexpr int64_t kYi = kWan * kWan;
constexpr int64_t kLongestPlain = 10 * kWan - 1;  // five digits still fit the line

// `damage` in `unit`s with one decimal, rounded down so that a figure never shows more than was done.
std::string inUnits(int64_t damage, int64_t unit, const char* name) {
    const int64_t tenths = damage / (unit / 10);
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%lld%s", static_cast<long long>(tenths / 10),
                  static_cast<long long>(tenths % 10), name);
    return text;
}

}  // namespace

void ImgEndSkill::init(engine::SpritePtr icon, std::string name, int64_t damage, int64_t most) {
    gameObject().setActive(true);
    if (img_icon) img_icon->sprite = std::move(icon);
    if (txt_name) txt_name->text = std::move(name);
    if (txt_damage) txt_damage->text = pressDamage(damage);
    if (img_bar)
        img_bar->fillAmount = most > 0 ? static_cast<float>(damage) / static_cast<float>(most) : 0.0f;
}

std::string ImgEndSkill::pressDamage(int64_t damage) {
    if (damage <= kLongestPlain) return std::to_string(damage);
    if (damage < kYi) return inUnits(damage, kWan, "万");
    return inUnits(damage, kYi, "亿");
}
