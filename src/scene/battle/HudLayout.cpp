/*
 * Builds the battle display in code and hands its live parts to UI_Game. Places are worked out at
 * compile time as a chain from the safe area's edges, so changing one size moves what hangs below
 * it. The build function calls one helper for each part; the helpers make nodes through UiKit
 * under the canvas and store images, texts and objects in UI_Game's fields, while the joystick
 * goes back to the caller instead. The calls run in drawing order, from the joystick at the bottom
 * to the level-up screen on top.
 */
#include "scene/battle/HudLayout.h"

#include "battle/UI_Game.h"
#include "engine/GameObject.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/ui/CanvasAnchor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/ArtLibrary.h"
#include "scene/BattleArt.h"
#include "scene/art/Palette.h"
#include "scene/battle/LevelUpLayout.h"
#include "scene/battle/SkillBarLayout.h"
#include "scene/layout/SafeArea.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "skills/UI_LevelUp.h"

namespace scene {

namespace {

// A bar's groove lies 10 pixels in from the sides of its back and 8 from the top and bottom.
constexpr engine::Vec2 kBarBack{440.0f, 48.0f};
constexpr engine::Vec2 kBarFill{420.0f, 32.0f};
constexpr int kBarFont = 30;
// Scales a bar's back and fill together, so the groove's margins grow with them: 10 and 8 become
// 13 and 10.4.
constexpr float kBossBarGrowth = 1.3f;
constexpr float kGap = 8.0f;

// Every place from the safe area's edges: the hero's bars and skills down the left, the clock in the
// middle, the coins, the pause seal and the boss's bar down the right.
constexpr engine::Vec2 kLifeAt{SafeArea::kLeft + kBarBack.x * 0.5f, SafeArea::kTop - kBarBack.y * 0.5f};
constexpr engine::Vec2 kExpAt{kLifeAt.x, kLifeAt.y - kBarBack.y - kGap};
// Counted down from kTop: the life bar's centre is at 24, the level bar's at 24 + 48 + 8 = 80 and
// its bottom edge at 104, so the skill bar begins at 120.
constexpr float kSkillBarTop = kExpAt.y - kBarBack.y * 0.5f - kGap * 2.0f;
constexpr engine::Vec2 kClockSize{240.0f, 84.0f};
constexpr engine::Vec2 kClockAt{0.0f, SafeArea::kTop - kClockSize.y * 0.5f};
constexpr engine::Vec2 kPauseSize{104.0f, 104.0f};
constexpr engine::Vec2 kPauseAt{SafeArea::kRight - kPauseSize.x * 0.5f, SafeArea::kTop - kPauseSize.y * 0.5f};
// The count's box ends 180 right of this point, which leaves 68 clear before the seal's left edge
// at 300 - 52 = 248.
constexpr engine::Vec2 kCoinsAt{kPauseAt.x - 300.0f, kPauseAt.y};
constexpr engine::Vec2 kBossBack = kBarBack * kBossBarGrowth;
constexpr engine::Vec2 kBossBarAt{SafeArea::kRight - kBossBack.x * 0.5f,
                                  kPauseAt.y - kPauseSize.y * 0.5f - kGap * 2.0f - kBossBack.y * 0.5f};
constexpr engine::Vec2 kBossNameSize{100.0f, 60.0f};
// The banner's holder puts the banner's resting place below the boss bar, right of the skill bar and
// clear of the hero.
constexpr engine::Vec2 kBannerHolderAt{220.0f - HudLayout::kBannerX, 300.0f};
constexpr engine::Vec2 kBannerSize{720.0f, 138.0f};
// The whole left half takes a thumb anywhere that is not on a button; the idle stick rests low left,
// as far in from the left edge whatever the canvas's width.
constexpr engine::Vec2 kStickAt{-ScreenSize::kCanvas.x * 0.5f, 0.0f};
constexpr engine::Vec2 kStickArea{ScreenSize::kCanvas.x * 0.5f, ScreenSize::kCanvas.y};
constexpr engine::Vec2 kStickRest{-640.0f, -300.0f};

// Returns the fill, since that is what the game changes; callers reach the back through the fill's
// parent. The fill hangs at the back's centre, so moving or hiding the back carries both.
engine::Image* addBar(UiKit& kit, engine::GameObject& parent, const char* name, engine::Vec2 at, float growth,
                      engine::SpritePtr fill, const char* fillName, const BattleArt& art) {
    engine::Image* back = kit.image(name, &parent, art.hud.barBack, at, kBarBack * growth);
    engine::Image* bar = kit.image(fillName, &back->gameObject(), std::move(fill), {}, kBarFill * growth);
    return bar;
}

// The label hangs under the fill, centred on it, and its outline keeps the pale text readable over
// both the coloured fill and the empty groove. Its box is kBarFill without growth, which suits its
// two users, both built at growth 1.
engine::Text* barLabel(UiKit& kit, engine::GameObject& bar, const char* name, const char* text,
                       int fontSize) {
    engine::Text* label = kit.label(&bar, {.name = name,
                                           .text = text,
                                           .fontSize = fontSize,
                                           .at = {},
                                           .box = kBarFill,
                                           .color = Palette::paper});
    label->outline = Palette::ink;
    label->outlineWidth = 3.0f;
    return label;
}

void addLifeAndLevel(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    game.img_hp = addBar(kit, canvas, "img_hp_bg", kLifeAt, 1.0f, art.hud.barLife, "img_hp", art);
    // The back is pinned, not the fill: the fill and its label are below it in the tree and
    // follow.
    UiKit::pinToSide(*game.img_hp->gameObject().parent(), SafeArea::kSide);
    game.txt_role_hp = barLabel(kit, game.img_hp->gameObject(), "txt_role_hp", "100/ 100", kBarFont);
    game.img_exp = addBar(kit, canvas, "img_exp_bg", kExpAt, 1.0f, art.hud.barExp, "img_exp", art);
    UiKit::pinToSide(*game.img_exp->gameObject().parent(), SafeArea::kSide);
    // The level bar starts empty, to match the "Lv.1" label; the life bar's fill amount is left as
    // the image came.
    game.img_exp->fillAmount = 0.0f;
    game.txt_level = barLabel(kit, game.img_exp->gameObject(), "txt_level", "Lv.1", kBarFont);
}

void addClock(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::Image* panel = kit.image("img_time", &canvas, art.hud.clockPanel, kClockAt, kClockSize);
    // Raised by 2 in a box 4 lower than the panel, the text keeps its top edge on the panel's, 2 +
    // 40 = 42, and stays 4 clear of the bottom.
    engine::Text* time = kit.label(&panel->gameObject(), {.name = "txt_time",
                                                          .text = "00:00",
                                                          .fontSize = 46,
                                                          .at = {0, 2},
                                                          .box = kClockSize - engine::Vec2{0, 4},
                                                          .color = Palette::ink});
    game.img_time = &panel->gameObject();
    game.txt_time = time;
}

void addCoinsAndPause(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::GameObject* coins = kit.node("coins", &canvas, kCoinsAt);
    UiKit::pinToSide(*coins, SafeArea::kSide);
    // The coin covers -92 to -28 and the count's box -20 to 180, so 8 pixels part them.
    kit.image("coin", coins, kit.art().coin, {-60, 0}, {64, 64});
    engine::Text* count = kit.label(coins, {.name = "txt_get_hun",
                                            .text = "0",
                                            .fontSize = 44,
                                            .at = {80, 0},
                                            .box = {200, 64},
                                            .color = Palette::gold});
    // Left alignment fixes the first digit beside the coin, so a longer number grows away from it.
    count->alignment = engine::Text::Alignment::Left;
    count->outline = Palette::ink;
    count->outlineWidth = 3.0f;
    game.txt_get_hun = count;

    engine::Button* pause = kit.iconButton("btnPause", &canvas, art.hud.pauseButton, kPauseAt, kPauseSize);
    UiKit::pinToSide(pause->gameObject(), SafeArea::kSide);
    UiKit::bind(*pause, game, &UI_Game::btnPause);
}

// UI_Game gets two handles that are easy to mix up: game_boss_hp is the fill image, whose amount
// shows the boss's life, and img_boss_hp is the back's object, which shows or hides the whole bar.
void addBossBar(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    engine::Image* fill =
        addBar(kit, canvas, "img_boss_hp", kBossBarAt, kBossBarGrowth, art.hud.barBoss, "game_boss_hp", art);
    engine::GameObject* bar = fill->gameObject().parent();
    UiKit::pinToSide(*bar, SafeArea::kSide);
    // Half the back plus half the name's box, (572 + 100) / 2 = 336 to the left, sets the name's
    // right edge against the bar's left end. As a child of the back it is hidden along with the
    // bar.
    engine::Text* name = kit.label(bar, {.name = "txt_boss",
                                         .text = "首领",
                                         .fontSize = 34,
                                         .at = {-(kBossBack.x + kBossNameSize.x) * 0.5f, 0},
                                         .box = kBossNameSize,
                                         .color = Palette::cinnabarLight});
    name->outline = Palette::ink;
    name->outlineWidth = 3.0f;
    game.game_boss_hp = fill;
    game.img_boss_hp = bar;
    bar->setActive(false);
}

void addBanner(UiKit& kit, const BattleArt& art, engine::GameObject& canvas, UI_Game& game) {
    // The battle moves the banner in this holder's space, so the holder carries the offset to the
    // canvas: x is 220 - 424 = -204, and the banner at local 424 lands on canvas x 220. The
    // resting -70 becomes canvas y 230 and the hidden -586 becomes -286.
    engine::GameObject* holder = kit.node("big_bo_holder", &canvas, kBannerHolderAt);
    engine::Image* banner = kit.image("img_big_bo", holder, art.hud.bigWaveBanner,
                                      {HudLayout::kBannerX, HudLayout::kBannerHiddenY}, kBannerSize);
    engine::Text* text = kit.label(&banner->gameObject(), {.name = "txt_big_bo",
                                                           .text = "大波敌人来袭",
                                                           .fontSize = 60,
                                                           .at = {0, 4},
                                                           .box = kBannerSize,
                                                           .color = Palette::goldLight});
    text->outline = Palette::cinnabarDark;
    text->outlineWidth = 4.0f;
    game.img_big_bo = &banner->gameObject();
    // Lowering alone would not hide the banner: canvas y -286 is still on the canvas, a little
    // above the idle stick's rest at -300. So it also starts inactive.
    game.img_big_bo->setActive(false);
}

engine::VirtualJoystick* addJoystick(UiKit& kit, engine::GameObject& canvas) {
    engine::GameObject* holder = kit.node("joysk", &canvas, kStickAt);
    auto* stick = holder->addComponent<engine::VirtualJoystick>();
    stick->size = kStickArea;
    // The node stands at the middle of the canvas's left edge, so this pivot makes the area reach
    // rightwards from that edge and equally far up and down.
    stick->pivot = {0.0f, 0.5f};
    auto* anchor = holder->addComponent<engine::CanvasAnchor>();
    anchor->edge = engine::CanvasAnchor::Edge::Left;
    anchor->span = true;
    anchor->spanShare = 0.5f;
    anchor->clearsCutouts = false;  // a thumb may come from under a camera hole
    stick->floating = true;
    // The rest point is counted from the stick's own node, so the node's place is taken off: half
    // the canvas's width less 640 to the right, and 300 down.
    stick->restPoint = kStickRest - kStickAt;
    stick->color = Palette::paper.withAlpha(0.6f);
    stick->knobColor = Palette::goldLight.withAlpha(0.85f);
    stick->idleAlpha = 0.35f;
    return stick;
}

}  // namespace

engine::VirtualJoystick* HudLayout::build(UiKit& kit, const BattleArt& art, engine::GameObject& canvas,
                                          UI_Game& game) {
    // The order of these calls is the order in the tree. With the joystick anywhere but first, its
    // wide area would lie over the buttons on the left and take their presses.
    engine::VirtualJoystick* stick = addJoystick(kit, canvas);
    addLifeAndLevel(kit, art, canvas, game);
    addClock(kit, art, canvas, game);
    addCoinsAndPause(kit, art, canvas, game);
    addBossBar(kit, art, canvas, game);
    // The skill bar is told only where its top may begin, just under the level bar, so it moves
    // when the bars above it change.
    SkillBarLayout::build(kit, canvas, game, kSkillBarTop);
    addBanner(kit, art, canvas, game);

    // Last, so that its veil covers everything built above, the banner included.
    game.ui_levelup = LevelUpLayout::build(kit, canvas);
    return stick;
}

}  // namespace scene
