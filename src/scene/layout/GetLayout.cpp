/*
 * Builds the reward popup and hands its parts to the UI_Get component on the root. The dialog's
 * paper carries three layers that lie on the same spot, one per kind of reward, so they are meant
 * to show one at a time. The name and the OK button belong to the paper itself and serve whichever
 * layer is up. Pictures and texts start empty.
 */
#include "scene/layout/GetLayout.h"

#include <array>
#include <string>

#include "engine/ui/Text.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Get.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1240.0f, 820.0f};
constexpr engine::Vec2 kPictureAt{-300.0f, -10.0f};
constexpr engine::Vec2 kPictureSize{300.0f, 300.0f};
// Reaches from x -580 to -20, while the text column starts at -10; a larger halo would run under
// the lines.
constexpr engine::Vec2 kHaloSize{560.0f, 560.0f};
constexpr float kInfoX = 250.0f;
constexpr float kNameY = 170.0f;
constexpr float kStarsY = 95.0f;
constexpr float kStarStep = 64.0f;
constexpr float kLineStep = 54.0f;
constexpr engine::Vec2 kLineBox{520.0f, 52.0f};
constexpr float kButtonY = -300.0f;

// The five attribute lines, left-aligned in a column from `top` down.
template <size_t N>
void addLines(UiKit& kit, engine::GameObject* layer, std::array<engine::Ref<engine::Text>, N>& lines,
              const std::string& prefix, float top) {
    // N is taken from the screen's array, so the loop fits it exactly. From a top of 15 five lines
    // stand at 15, -39, -93, -147 and -201, and the last box ends at -227, above the OK button's
    // edge at -242.
    for (size_t i = 0; i < N; ++i) {
        const engine::Vec2 at{kInfoX, top - kLineStep * static_cast<float>(i)};
        engine::Text* line = kit.label(layer, {.name = prefix + std::to_string(i),
                                               .text = "",
                                               .fontSize = 40,
                                               .at = at,
                                               .box = kLineBox,
                                               .color = Palette::inkSoft});
        line->alignment = engine::Text::Alignment::Left;
        lines[i] = line;
    }
}

void addStars(UiKit& kit, engine::GameObject* layer, UI_Get& get) {
    // From the left edge of the lines.
    const size_t count = get.img_eq_star.size();
    // The row is placed by its centre, so the centre is worked out from the left edge, -10: half a
    // step to the first star, then half the span of the rest. Five stars would give -10 + 32 + 128
    // = 150, with the first at 22. The count must be at least 1, since count - 1 is unsigned.
    const float centre =
        kInfoX - kLineBox.x * 0.5f + kStarStep * 0.5f + kStarStep * static_cast<float>(count - 1) * 0.5f;
    const std::vector<engine::GameObject*> stars = kit.starRow(layer, {.count = count,
                                                                       .at = {centre, kStarsY},
                                                                       .step = kStarStep,
                                                                       .fontSize = 60,
                                                                       .box = {70, 70},
                                                                       .edge = Palette::woodDark,
                                                                       .edgeWidth = 3.0f,
                                                                       .prefix = "img_eq_star"});
    for (size_t i = 0; i < count; ++i)
        get.img_eq_star[i] = stars[i];
}

engine::Image* addPicture(UiKit& kit, engine::GameObject* layer, const char* name) {
    // Made before the picture so that it lies behind it, and inside the layer so that it is hidden
    // with it.
    kit.image("halo", layer, kit.art().rewardHalo, kPictureAt, kHaloSize);
    return kit.image(name, layer, nullptr, kPictureAt, kPictureSize);
}

void addEquip(UiKit& kit, engine::GameObject* paper, UI_Get& get) {
    engine::GameObject* layer = kit.node("equip_layer", paper);
    get.equip_layer = layer;
    get.img_equip = addPicture(kit, layer, "img_equip");
    addStars(kit, layer, get);
    addLines(kit, layer, get.txt_eq_info, "txt_eq_info", kStarsY - 80.0f);
}

void addDanyao(UiKit& kit, engine::GameObject* paper, UI_Get& get) {
    engine::GameObject* layer = kit.node("danyao_layer", paper);
    get.danyao_layer = layer;
    get.img_danyao = addPicture(kit, layer, "img_danyao");
    // An elixir has no star row, so its lines start at 80, higher than the 15 of a martial art.
    addLines(kit, layer, get.txt_danyao_info, "txt_danyao_info", kNameY - 90.0f);
}

// Coins have no reward of their own here; the panel is kept for one.
void addMoney(UiKit& kit, engine::GameObject* paper, UI_Get& get) {
    engine::GameObject* layer = kit.node("money_layer", paper);
    kit.image("coin", layer, kit.art().coin, kPictureAt, {200, 200});
    get.money_layer = layer;
    layer->setActive(false);
}

}  // namespace

UI_Get* GetLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_get", canvas);
    auto* get = root->addComponent<UI_Get>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "恭喜获得", 66, Palette::cinnabarDark);
    addEquip(kit, paper, *get);
    addDanyao(kit, paper, *get);
    addMoney(kit, paper, *get);
    // On the paper and not in a layer, so one label names both a martial art and an elixir.
    engine::Text* name = kit.label(paper, {.name = "txt_equip",
                                           .text = "",
                                           .fontSize = 64,
                                           .at = {kInfoX, kNameY},
                                           .box = {kLineBox.x, 84},
                                           .color = Palette::ink});
    name->alignment = engine::Text::Alignment::Left;
    name->outline = Palette::goldLight;
    name->outlineWidth = 3.0f;
    get->txt_equip = name;
    engine::Button* ok =
        kit.button("btnOK", paper, UiKit::ButtonFace::Red, "确定", {0, kButtonY}, {360, 116});
    UiKit::bind(*ok, *get, &UI_Get::btnOK);
    // Back is tied to OK, so both ways of closing the popup go through btnOK.
    UiKit::onBack(*root, ok);
    return get;
}

}  // namespace scene
