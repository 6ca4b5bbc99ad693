#include "scene/layout/TeachLayout.h"

#include <array>
#include <string>

#include "engine/input/VirtualJoystick.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Teach.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1240.0f, 800.0f};
constexpr float kFirstTipY = 170.0f;
constexpr float kTipStep = 115.0f;

// The pictures stand in a column clear of the texts, which start at kTextLeft.
constexpr float kPictureX = -500.0f;
constexpr engine::Vec2 kPictureSize{92.0f, 92.0f};
constexpr float kTextLeft = -420.0f;
constexpr float kTextWidth = 960.0f;
// The little screen of the first tip: the left half, where a thumb brings up the stick, lit.
constexpr engine::Vec2 kScreenSize{92.0f, 64.0f};
constexpr float kScreenRim = 4.0f;
constexpr engine::Vec2 kStickAt{-20.0f, -4.0f};
constexpr float kBossHeight = 104.0f;

// What pictures a tip: the stick on its screen, the first battle's skill, the skill that raises
// the experience, or the first stage's boss.
enum class Picture { Stick, FirstSkill, Experience, Boss };
constexpr size_t kFirstSkill = 0;       // 御剑术, which every battle starts with
constexpr size_t kExperienceSkill = 4;  // 慧根心法, the experience's own skill
constexpr size_t kFirstBoss = 0;

struct Tip {
    Picture picture;
    const char* text;
};

constexpr std::array<Tip, 4> kTips = {{
    {Picture::Stick, "在屏幕左半边任意处按住并拖动，摇杆随指而出（或方向键、WASD），操纵侠客行走。"},
    {Picture::FirstSkill, "武功按时自动施展，敌人靠近便会中招。"},
    {Picture::Experience, "击败敌人掉落经验，每升一级可择一门武功修习或精进。"},
    {Picture::Boss, "撑到时辰耗尽，击败守关首领，即可过关。"},
}};

void addStickPicture(UiKit& kit, engine::GameObject& row) {
    engine::GameObject* screen =
        &kit.fill("screen", &row, Palette::ink, {kPictureX, 0}, kScreenSize)->gameObject();
    const engine::Vec2 inside = kScreenSize - engine::Vec2{kScreenRim, kScreenRim} * 2.0f;
    kit.fill("ground", screen, Palette::paperShade, {}, inside);
    kit.fill("left_half", screen, Palette::goldDark.withAlpha(0.55f), {-inside.x * 0.25f, 0},
             {inside.x * 0.5f, inside.y});
    // The battle's own stick, small: it even follows the keys while the tutorial is open.
    auto* stick = kit.node("stick", screen, kStickAt)->addComponent<engine::VirtualJoystick>();
    stick->raycastTarget = false;
    stick->size = {1.0f, 1.0f};
    stick->radius = 15.0f;
    stick->knobRadius = 7.0f;
    stick->idleAlpha = 1.0f;
    stick->color = Palette::paper.withAlpha(0.8f);
    stick->knobColor = Palette::goldLight;
}

void addPicture(UiKit& kit, engine::GameObject& row, const Tip& tip) {
    const ArtLibrary& art = kit.art();
    switch (tip.picture) {
        case Picture::Stick:
            addStickPicture(kit, row);
            return;
        case Picture::FirstSkill:
            kit.image("icon", &row, art.skillAtk[kFirstSkill], {kPictureX, 0}, kPictureSize);
            return;
        case Picture::Experience:
            kit.image("icon", &row, art.skillBase[kExperienceSkill], {kPictureX, 0}, kPictureSize);
            return;
        case Picture::Boss: {
            const engine::Sprite& boss = *art.gkBoss[kFirstBoss];
            const float scale = kBossHeight / boss.region.h;
            kit.image("icon", &row, art.gkBoss[kFirstBoss], {kPictureX, 0}, ScreenSize::natural(boss, scale));
            return;
        }
    }
}

}  // namespace

UI_Teach* TeachLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_teach", canvas);
    auto* teach = root->addComponent<UI_Teach>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "初入江湖", 62, Palette::ink);
    for (size_t i = 0; i < kTips.size(); ++i) {
        const float y = kFirstTipY - kTipStep * static_cast<float>(i) - 40.0f;
        engine::GameObject* row = kit.node("tip" + std::to_string(i), paper, {0, y});
        addPicture(kit, *row, kTips[i]);
        engine::Text* text = kit.label(row, {.name = "text",
                                             .text = kTips[i].text,
                                             .fontSize = 36,
                                             .at = {kTextLeft + kTextWidth * 0.5f, 0},
                                             .box = {kTextWidth, 100},
                                             .color = Palette::inkSoft});
        text->alignment = engine::Text::Alignment::Left;
    }
    engine::Button* close =
        kit.button("btnClose", paper, UiKit::ButtonFace::Red, "开始战斗", {0, -310}, {360, 112});
    UiKit::bind(*close, *teach, &UI_Teach::btnClose);
    UiKit::onBack(*root, close);
    return teach;
}

}  // namespace scene
