#include "scene/battle/HudLayout.h"

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"
#include "scene/battle/LevelUpLayout.h"
#include "scene/battle/SkillBarLayout.h"
#include "scene/layout/UiKit.h"
#include "skills/UI_LevelUp.h"

namespace scene {

namespace {

// A bar's groove lies 10 pixels in from the sides of its back and 8 from the top and bottom.
constexpr engine::Vec2 kBarBack{440.0f, 44.0f};
constexpr engine::Vec2 kBarFill{420.0f, 28.0f};
constexpr float kBossBarGrowth = 1.4f;

constexpr engine::Vec2 kLifeAt{-640.0f, 480.0f};
constexpr engine::Vec2 kExpAt{-640.0f, 424.0f};
constexpr engine::Vec2 kClockAt{0.0f, 476.0f};
constexpr engine::Vec2 kClockSize{240.0f, 84.0f};
constexpr engine::Vec2 kCoinsAt{600.0f, 480.0f};
constexpr engine::Vec2 kPauseAt{864.0f, 468.0f};
constexpr engine::Vec2 kPauseSize{104.0f, 104.0f};
constexpr engine::Vec2 kBossBarAt{0.0f, 380.0f};
// The banner's holder puts the banner's resting place under the boss bar, clear of the hero.
constexpr engine::Vec2 kBannerHolderAt{-HudLayout::kBannerX, 300.0f};
constexpr engine::Vec2 kBannerSize{720.0f, 138.0f};
// Lower left of the screen, where a thumb rests; a press anywhere in it sets the stick's base there.
constexpr engine::Vec2 kStickAt{-560.0f, -260.0f};
constexpr engine::Vec2 kStickArea{800.0f, 560.0f};

engine::Image* addBar(UiKit& kit, engine::GameObject& parent, const char* name, engine::Vec2 at, float growth,
                      engine::SpritePtr fill, const char* fillName, const BattleArt& art) {
    engine::Image* back = kit.image(name, &parent, art.hud.barBack, at, kBarBack * growth);
    engine::Image* bar = kit.image(fillName, &back->gameObject(), std::move(fill), {}, kBarFill * growth);
    return bar;
}

engine::Text* barLabel(UiKit& kit, engine::GameObject& bar, const char* name, const char* text,
                       int fontSize) {
    engine::Text* label = kit.label(name, &bar, text, fontSize, {}, kBarFill, Palette::paper);
    label->outline = Palette::ink;
    label->outlineWidth = 3.0f;
    return label;
}

void addLifeAndLevel(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    game.img_hp = addBar(kit, canvas, "img_hp_bg", kLifeAt, 1.0f, art.hud.barLife, "img_hp", art);
    game.txt_role_hp = barLabel(kit, game.img_hp->gameObject(), "txt_role_hp", "100/ 100", 26);
    game.img_exp = addBar(kit, canvas, "img_exp_bg", kExpAt, 1.0f, art.hud.barExp, "img_exp", art);
    game.img_exp->fillAmount = 0.0f;
    game.txt_level = barLabel(kit, game.img_exp->gameObject(), "txt_level", "Lv.1", 26);
}

void addClock(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::Image* panel = kit.image("img_time", &canvas, art.hud.clockPanel, kClockAt, kClockSize);
    engine::Text* time =
        kit.label("txt_time", &panel->gameObject(), "00:00", 46, {0, 2}, kClockSize, Palette::ink);
    game.img_time = &panel->gameObject();
    game.txt_time = time;
}

void addCoinsAndPause(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::GameObject* coins = kit.node("coins", &canvas, kCoinsAt);
    kit.image("coin", coins, kit.art().coin, {-60, 0}, {64, 64});
    engine::Text* count = kit.label("txt_get_hun", coins, "0", 44, {80, 0}, {200, 64}, Palette::gold);
    count->alignment = engine::Text::Alignment::Left;
    count->outline = Palette::ink;
    count->outlineWidth = 3.0f;
    game.txt_get_hun = count;

    engine::Button* pause = kit.iconButton("btnPause", &canvas, art.hud.pauseButton, kPauseAt, kPauseSize);
    UiKit::bind(*pause, game, &UI_Game::btnPause);
}

void addBossBar(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::Image* fill =
        addBar(kit, canvas, "img_boss_hp", kBossBarAt, kBossBarGrowth, art.hud.barBoss, "game_boss_hp", art);
    engine::GameObject* bar = fill->gameObject().parent();
    engine::Text* name = kit.label("txt_boss", bar, "首领", 34, {-kBarBack.x * kBossBarGrowth * 0.5f - 60, 0},
                                   {120, 60}, Palette::cinnabarLight);
    name->outline = Palette::ink;
    name->outlineWidth = 3.0f;
    game.game_boss_hp = fill;
    game.img_boss_hp = bar;
    bar->setActive(false);
}

void addBanner(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::GameObject* holder = kit.node("big_bo_holder", &canvas, kBannerHolderAt);
    engine::Image* banner = kit.image("img_big_bo", holder, art.hud.bigWaveBanner,
                                      {HudLayout::kBannerX, HudLayout::kBannerHiddenY}, kBannerSize);
    engine::Text* text = kit.label("txt_big_bo", &banner->gameObject(), "大波敌人来袭", 60, {0, 4},
                                   kBannerSize, Palette::goldLight);
    text->outline = Palette::cinnabarDark;
    text->outlineWidth = 4.0f;
    game.img_big_bo = &banner->gameObject();
    game.img_big_bo->setActive(false);
}

engine::VirtualJoystick* addJoystick(UiKit& kit, engine::GameObject& canvas) {
    auto* stick = kit.node("joysk", &canvas, kStickAt)->addComponent<engine::VirtualJoystick>();
    stick->size = kStickArea;
    stick->floating = true;
    stick->color = Palette::paper.withAlpha(0.6f);
    stick->knobColor = Palette::goldLight.withAlpha(0.85f);
    stick->idleAlpha = 0.35f;
    return stick;
}

}  // namespace

engine::VirtualJoystick* HudLayout::build(UiKit& kit, const BattleArt& art, engine::GameObject& canvas,
                                          UI_Game& game) {
    engine::VirtualJoystick* stick = addJoystick(kit, canvas);
    addLifeAndLevel(kit, art, canvas, game);
    addClock(kit, art, canvas, game);
    addCoinsAndPause(kit, art, canvas, game);
    addBossBar(kit, art, canvas, game);
    SkillBarLayout::build(kit, canvas, game);
    addBanner(kit, art, canvas, game);

    game.ui_levelup = LevelUpLayout::build(kit, canvas);
    return stick;
}

}  // namespace scene
