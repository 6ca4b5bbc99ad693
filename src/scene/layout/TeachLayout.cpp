#include "scene/layout/TeachLayout.h"

#include <array>
#include <string>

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

struct Tip {
    int icon;  // attack-skill icon that pictures it
    const char* text;
};

constexpr std::array<Tip, 4> kTips = {{
    {0, "在屏幕上按住并拖动摇杆（或方向键、WASD），操纵侠客行走。"},
    {1, "武功按时自动施展，敌人靠近便会中招。"},
    {2, "击败敌人掉落经验，每升一级可择一门武功修习或精进。"},
    {5, "撑到时辰耗尽，击败守关首领，即可过关。"},
}};

}  // namespace

UI_Teach* TeachLayout::build(UiKit& kit, engine::GameObject* canvas) {
    engine::GameObject* root = kit.node("ui_teach", canvas);
    auto* teach = root->addComponent<UI_Teach>();
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "初入江湖", 62, Palette::ink);
    for (size_t i = 0; i < kTips.size(); ++i) {
        const float y = kFirstTipY - kTipStep * static_cast<float>(i) - 40.0f;
        engine::GameObject* row = kit.node("tip" + std::to_string(i), paper, {0, y});
        kit.image("icon", row, kit.art().skillAtk[static_cast<size_t>(kTips[i].icon)], {-470, 0}, {92, 92});
        engine::Text* text = kit.label("text", row, kTips[i].text, 36, {60, 0}, {960, 100}, Palette::inkSoft);
        text->alignment = engine::Text::Alignment::Left;
    }
    engine::Button* close =
        kit.button("btnClose", paper, UiKit::ButtonFace::Red, "开始战斗", {0, -310}, {360, 112});
    UiKit::bind(*close, *teach, &UI_Teach::btnClose);
    UiKit::onBack(*root, close);
    return teach;
}

}  // namespace scene
