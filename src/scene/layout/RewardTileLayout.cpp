/*
 * Builds one reward tile: a framed paper square with a picture, a row of stars and a name, all
 * under a node that carries ImgReward. The tile comes out blank, with no picture, an empty name
 * and the coin hidden. The component receives pointers to these parts, through which they can be
 * filled in later.
 */
#include "scene/layout/RewardTileLayout.h"

#include <string>

#include "battle/ImgReward.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr float kFrame = 6.0f;
// From top to bottom the parts just fit: the picture covers y from 125 to -45, the stars -50 to
// -94 and the name -94 to -142.
constexpr engine::Vec2 kPictureAt{0.0f, 40.0f};
constexpr engine::Vec2 kPictureSize{170.0f, 170.0f};
constexpr engine::Vec2 kCoinSize{130.0f, 130.0f};
constexpr float kStarsY = -72.0f;
constexpr float kStarStep = 42.0f;
constexpr float kNameY = -118.0f;

// The number of stars comes from the size of the component's img_star, so the row and the slots
// match without a second constant. The loop runs over what starRow returns, which must not exceed
// that size.
void addStars(UiKit& kit, engine::GameObject* tile, ImgReward& reward) {
    const std::vector<engine::GameObject*> stars = kit.starRow(tile, {.count = reward.img_star.size(),
                                                                      .at = {0.0f, kStarsY},
                                                                      .step = kStarStep,
                                                                      .fontSize = 40,
                                                                      .box = {44, 44},
                                                                      .edge = Palette::woodDark,
                                                                      .edgeWidth = 2.0f});
    for (size_t i = 0; i < stars.size(); ++i)
        reward.img_star[i] = stars[i];
}

}  // namespace

ImgReward* RewardTileLayout::build(UiKit& kit, engine::GameObject* parent, std::string name,
                                   engine::Vec2 at) {
    engine::GameObject* tile = kit.node(std::move(name), parent, at);
    auto* reward = tile->addComponent<ImgReward>();
    kit.fill("frame", tile, Palette::goldDark, {}, kSize);
    // Smaller than the frame by 6 on each side, so the gold behind it shows as a thin border.
    kit.fill("back", tile, Palette::paperDark, {}, {kSize.x - 2 * kFrame, kSize.y - 2 * kFrame});
    kit.fill("well", tile, Palette::paperShade.withAlpha(0.45f), kPictureAt,
             {kPictureSize.x + 12.0f, kPictureSize.y + 12.0f});
    reward->img_reward = kit.image("img_reward", tile, nullptr, kPictureAt, kPictureSize);
    // The coin shares the picture's centre and starts hidden, so a tile can show either an item or
    // money in the same place.
    reward->img_money = &kit.image("img_money", tile, kit.art().coin, kPictureAt, kCoinSize)->gameObject();
    reward->img_money->setActive(false);
    addStars(kit, tile, *reward);
    reward->txt_name = kit.label(tile, {.name = "txt_name",
                                        .text = "",
                                        .fontSize = 32,
                                        .at = {0, kNameY},
                                        .box = {kSize.x - 16.0f, 48},
                                        .color = Palette::ink});
    return reward;
}

}  // namespace scene
