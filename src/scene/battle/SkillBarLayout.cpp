#include "scene/battle/SkillBarLayout.h"

#include <string>

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/battle/SkillBarGrid.h"
#include "scene/layout/SafeArea.h"
#include "scene/layout/UiKit.h"
#include "skills/ImgGameSkill.h"
#include "skills/SkillLook.h"

namespace scene {

namespace {

constexpr engine::Vec2 kIconAt{0.0f, 12.0f};
constexpr engine::Vec2 kIconSize{58.0f, 58.0f};
constexpr engine::Vec2 kFrameSize{64.0f, 64.0f};
constexpr float kStarsY = -34.0f;
// Where the wide cells of a bar with names leave room: the stars and the marker a half larger, read
// at 33 and 30 units, their plate just under the icon's frame.
constexpr float kNamedLevelScale = 1.5f;
constexpr float kNamedLevelY = -40.0f;
constexpr float kStarStep = 16.0f;
constexpr int kStarFont = 22;
constexpr int kStarCount = SkillLook::kStars;
constexpr engine::Vec2 kMarkSize{66.0f, 24.0f};  // also the plate that sets the stars off
constexpr int kMarkFont = 20;
constexpr engine::Vec2 kNameAt{0.0f, -78.0f};  // under the larger stars: names show in wide cells only
constexpr engine::Vec2 kNameBox{140.0f, 36.0f};
constexpr int kNameFont = 30;
// Beside the bar: the safe area's side margins, the boss's bar and its name, the gaps and the edge of the
// big-wave banner below them. A 4:3 canvas so keeps seven narrow cells in a row.
constexpr float kReservedWidth = 900.0f;

void addStars(UiKit& kit, engine::GameObject& level, ImgGameSkill& skill) {
    kit.fill("stars_back", &level, Palette::ink.withAlpha(0.6f), {}, kMarkSize);
    engine::GameObject* row = kit.node("stars", &level);
    for (engine::GameObject* star : kit.starRow(row, {.count = kStarCount,
                                                     .at = {},
                                                     .step = kStarStep,
                                                     .fontSize = kStarFont,
                                                     .box = {20, 24},
                                                     .edge = Palette::ink,
                                                     .edgeWidth = 2.0f}))
        skill.img_star.emplace_back(star);
}

// The marker takes the stars' place: an awakened skill shows it instead of them.
void addMarker(UiKit& kit, engine::GameObject& level, ImgGameSkill& skill) {
    engine::Image* mark = kit.fill("img_juexing", &level, Palette::cinnabar.withAlpha(0.92f), {}, kMarkSize);
    engine::Text* text = kit.label(&mark->gameObject(), {.name = "txt_juexing",
                                                         .text = "觉醒",
                                                         .fontSize = kMarkFont,
                                                         .at = {0, 1},
                                                         .box = kMarkSize,
                                                         .color = Palette::goldLight});
    UiKit::outlined(text, Palette::cinnabarDark, 2.0f);
    skill.img_juexing = &mark->gameObject();
    mark->gameObject().setActive(false);
}

engine::GameObject* makeEntry(UiKit& kit, engine::Scene& scene) {
    engine::GameObject* entry = scene.createTemplate("img_game_skill");
    auto* skill = entry->addComponent<ImgGameSkill>();
    kit.fill("frame", entry, Palette::goldDark.withAlpha(0.9f), kIconAt, kFrameSize);
    kit.fill("back", entry, Palette::ink.withAlpha(0.85f), kIconAt, kIconSize + engine::Vec2{4, 4});
    skill->img_skill = kit.image("img_skill", entry, kit.art().skillAtk[0], kIconAt, kIconSize);
    engine::GameObject* level = kit.node("level", entry, {0.0f, kStarsY});
    skill->level = level;
    addStars(kit, *level, *skill);
    addMarker(kit, *level, *skill);
    engine::Text* name = kit.label(entry, {.name = "txt_name",
                                           .text = "",
                                           .fontSize = kNameFont,
                                           .at = kNameAt,
                                           .box = kNameBox,
                                           .color = Palette::paper});
    name->wrap = false;
    skill->txt_name = UiKit::outlined(name, Palette::ink, 3.0f);
    return entry;
}

}  // namespace

void SkillBarLayout::build(UiKit& kit, engine::GameObject& canvas, UI_Game& game, float top) {
    const engine::Vec2 at{SafeArea::kLeft, top - kIconAt.y - kFrameSize.y * 0.5f};
    engine::GameObject* content = kit.node("skill_content", &canvas, at);
    auto* grid = content->addComponent<SkillBarGrid>();
    grid->reservedWidth = kReservedWidth;
    grid->levelY = kStarsY;
    grid->namedLevelY = kNamedLevelY;
    grid->namedLevelScale = kNamedLevelScale;
    UiKit::pinToSide(*content, SafeArea::kSide);
    game.skill_content = content;
    game.unitClone = makeEntry(kit, *canvas.scene());
}

}  // namespace scene
