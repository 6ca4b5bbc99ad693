#include "battle/ImgMap.h"

#include "core/App.h"
#include "engine/render/SpriteRenderer.h"

void ImgMap::init() {
    const auto found = res_map.find(App::game_fight_index);
    if (found == res_map.end()) return;  // keeps the ground it shows rather than none
    img_bg->sprite = found->second;
}
