#include "scene/layout/EndLayout.h"

#include <string>

#include "battle/ImgReward.h"
#include "battle/UI_End.h"
#include "engine/ui/Image.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/RewardTileLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1080.0f, 800.0f};
constexpr engine::Vec2 kPlaqueAt{0.0f, 380.0f};
constexpr engine::Vec2 kPlaqueSize{560.0f, 170.0f};
constexpr float kMoneyY = 195.0f;
constexpr float kTileY = -75.0f;
constexpr float kButtonY = -300.0f;
constexpr float kButtonX = 220.0f;
constexpr engine::Vec2 kButtonSize{360.0f, 116.0f};

// A plaque on a painted button face with a large title; `face` and `ink` set the mood.
engine::GameObject* addPlaque(UiKit& kit, engine::GameObject* root, std::string name, engine::SpritePtr face,
                              engine::Color tint, std::string title, engine::Color ink, engine::Color edge) {
    engine::Image* plaque = kit.image(std::move(name), root, std::move(face), kPlaqueAt, kPlaqueSize);
    plaque->border = {kit.art().buttonBorder, kit.art().buttonBorder, kit.art().buttonBorder,
                      kit.art().buttonBorder};
    plaque->color = tint;
    engine::GameObject* o = &plaque->gameObject();
    engine::Text* text = kit.label("title", o, std::move(title), 104, {0, 6}, kPlaqueSize, ink);
    text->outline = edge;
    text->outlineWidth = 4.0f;
    kit.image("seal", o, kit.art().seal, {kPlaqueSize.x * 0.5f - 20.0f, -kPlaqueSize.y * 0.5f + 16.0f},
              {84, 84});
    return o;
}

void addMoney(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    kit.label("caption", paper, "获得铜钱", 40, {0, kMoneyY + 80.0f}, {600, 60}, Palette::inkSoft);
    kit.image("coin", paper, kit.art().coin, {-150, kMoneyY}, {96, 96});
    engine::Text* money = kit.label("txt_money", paper, "+ 0", 72, {70, kMoneyY}, {360, 100}, Palette::gold);
    money->alignment = engine::Text::Alignment::Left;
    money->outline = Palette::woodDark;
    money->outlineWidth = 4.0f;
    end.txt_money = money;
}

void addRewards(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    const char* names[] = {"img_reward0", "img_reward1"};
    for (size_t i = 0; i < end.img_reward.size(); ++i) {
        ImgReward* tile = RewardTileLayout::build(kit, paper, names[i], {0, kTileY});
        const float top = RewardTileLayout::kSize.y * 0.5f + 28.0f;
        kit.label("caption", &tile->gameObject(), "过关奖励", 34, {0, top}, {400, 50}, Palette::cinnabar);
        tile->gameObject().setActive(false);
        end.img_reward[i] = tile;
    }
}

void addButtons(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    engine::Button* video =
        kit.button("btnVideo", paper, UiKit::ButtonFace::Gold, "5倍领取", {-kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*video, end, &UI_End::btnVideo);
    kit.image("icon", &video->gameObject(), kit.art().coin, {-kButtonSize.x * 0.5f + 56.0f, 4}, {60, 60});
    // The caption makes room for the coin.
    if (engine::GameObject* caption = video->gameObject().findChild("caption"))
        caption->setLocalPosition({30, 4});
    end.btn_video = &video->gameObject();
    engine::Button* ok =
        kit.button("btnOK", paper, UiKit::ButtonFace::Red, "确定", {kButtonX, kButtonY}, kButtonSize);
    UiKit::bind(*ok, end, &UI_End::btnOK);
}

}  // namespace

UI_End* EndLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_end", canvas);
    auto* end = root->addComponent<UI_End>();
    kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true);

    engine::GameObject* paper = &kit.panel("panel", root, {0, -30}, kPanelSize)->gameObject();
    addMoney(kit, paper, *end);
    addRewards(kit, paper, *end);
    addButtons(kit, paper, *end);
    // Back does nothing here: only OK pays the battle out, so it takes a deliberate press, and a
    // reflexive one must not skip the offer of five times the coins.
    UiKit::onBack(*root);

    end->img_win = addPlaque(kit, root, "img_win", kit.art().buttonGold, engine::Color{1, 1, 1, 1}, "胜利",
                             Palette::cinnabarDark, Palette::goldLight);
    end->img_lose = addPlaque(kit, root, "img_lose", kit.art().buttonJade, Palette::steelDark, "败北",
                              Palette::paper, Palette::ink);
    return end;
}

}  // namespace scene
