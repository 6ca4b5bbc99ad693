#include "scene/battle/SkillBarLayout.h"

#include <string>

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/battle/GridLayout.h"
#include "scene/layout/UiKit.h"
#include "skills/ImgGameSkill.h"
#include "skills/SkillLook.h"

namespace scene {

namespace {

// Under the level bar, left of the boss bar even with five entries in a row.
constexpr engine::Vec2 kBarAt{-872.0f, 318.0f};
constexpr engine::Vec2 kCell{150.0f, 156.0f};
constexpr int kColumns = 5;
constexpr engine::Vec2 kIconAt{0.0f, 14.0f};
constexpr engine::Vec2 kIconSize{96.0f, 96.0f};
constexpr engine::Vec2 kFrameSize{108.0f, 108.0f};
constexpr float kStarsY = -36.0f;
constexpr float kStarStep = 24.0f;
constexpr int kStarCount = SkillLook::kStars;
constexpr engine::Vec2 kNameAt{0.0f, -64.0f};
constexpr engine::Vec2 kNameBox{150.0f, 36.0f};
constexpr engine::Vec2 kMarkSize{84.0f, 36.0f};

engine::Text* outlined(engine::Text* text, engine::Color outline, float width) {
    text->outline = outline;
    text->outlineWidth = width;
    return text;
}

void addStars(UiKit& kit, engine::GameObject& entry, ImgGameSkill& skill) {
    engine::GameObject* row = kit.node("stars", &entry, {0.0f, kStarsY});
    const float first = -kStarStep * (kStarCount - 1) * 0.5f;
    for (int k = 0; k < kStarCount; ++k) {
        const engine::Vec2 at{first + kStarStep * static_cast<float>(k), 0.0f};
        engine::Text* star =
            kit.label("img_star" + std::to_string(k), row, "★", 28, at, {30, 30}, Palette::gold);
        skill.img_star.emplace_back(&outlined(star, Palette::ink, 3.0f)->gameObject());
    }
}

// The marker takes the stars' place: an awakened skill shows it instead of them.
void addMarker(UiKit& kit, engine::GameObject& entry, ImgGameSkill& skill) {
    engine::Image* mark =
        kit.fill("img_juexing", &entry, Palette::cinnabar.withAlpha(0.92f), {0.0f, kStarsY}, kMarkSize);
    engine::Text* text =
        kit.label("txt_juexing", &mark->gameObject(), "觉醒", 28, {0, 1}, kMarkSize, Palette::goldLight);
    outlined(text, Palette::cinnabarDark, 2.0f);
    skill.img_juexing = &mark->gameObject();
    mark->gameObject().setActive(false);
}

engine::GameObject* makeEntry(UiKit& kit, engine::Scene& scene) {
    engine::GameObject* entry = scene.createTemplate("img_game_skill");
    auto* skill = entry->addComponent<ImgGameSkill>();
    kit.fill("frame", entry, Palette::goldDark.withAlpha(0.9f), kIconAt, kFrameSize);
    kit.fill("back", entry, Palette::ink.withAlpha(0.85f), kIconAt, kIconSize + engine::Vec2{4, 4});
    skill->img_skill = kit.image("img_skill", entry, kit.art().skillAtk[0], kIconAt, kIconSize);
    addStars(kit, *entry, *skill);
    addMarker(kit, *entry, *skill);
    engine::Text* name = kit.label("txt_name", entry, "", 30, kNameAt, kNameBox, Palette::paper);
    name->wrap = false;
    skill->txt_name = outlined(name, Palette::ink, 3.0f);
    return entry;
}

}  // namespace

void SkillBarLayout::build(UiKit& kit, engine::GameObject& canvas, UI_Game& game) {
    engine::GameObject* content = kit.node("skill_content", &canvas, kBarAt);
    auto* grid = content->addComponent<GridLayout>();
    grid->cell = kCell;
    grid->columns = kColumns;
    game.skill_content = content;
    game.unitClone = makeEntry(kit, *canvas.scene());
}

}  // namespace scene
