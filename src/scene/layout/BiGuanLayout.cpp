/*
 * Builds the training screen as a tree of widgets under one root and fills the fields of UI_BiGuan
 * with those that it works with later. The screen component is made before the widgets, since each
 * add function writes into it or binds a button to one of its methods. Places are offsets from the
 * parent's middle, so the parts on the paper move with it. The rising number is no part of the
 * tree: it is a template in the scene, handed over as unitClone.
 */
#include "scene/layout/BiGuanLayout.h"

#include <string>

#include "core/App.h"
#include "engine/Scene.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/ImgPressNum.h"
#include "screens/UI_BiGuan.h"

namespace scene {

namespace {

constexpr float kBarHeight = 120.0f;
constexpr engine::Vec2 kHeroAt{-330.0f, 200.0f};  // where the numbers rise from: above his head
constexpr engine::Vec2 kFigureAt{0.0f, -210.0f};  // from kHeroAt
constexpr float kFigureSize = 520.0f;
// From kHeroAt as well, so the halo's middle lies 70 above the figure's.
constexpr engine::Vec2 kHaloAt{0.0f, -140.0f};
constexpr float kHaloSize = 660.0f;
// The same x as kHeroAt keeps the button under the hero; change the two together.
constexpr engine::Vec2 kPressAt{-330.0f, -385.0f};
constexpr float kPressSize = 250.0f;
// The right edge is at -720 + 160 = -560 and the press button's left edge at -330 - 125 = -455,
// which leaves 105 units between them.
constexpr engine::Vec2 kBonusAt{-720.0f, -385.0f};
constexpr engine::Vec2 kBonusSize{320.0f, 120.0f};
// The paper spans x from 100 to 900. The halo reaches x = -330 + 330 = 0, so it stays 100 units
// clear of the paper.
constexpr engine::Vec2 kPanelAt{500.0f, -40.0f};
constexpr engine::Vec2 kPanelSize{800.0f, 900.0f};
// The inset spans y from -65 to 265 on the paper: 20 below the middle of the upper rule at 285,
// and 5 above the box of the first awakening line.
constexpr engine::Vec2 kValuesAt{0.0f, 100.0f};  // on the panel
constexpr engine::Vec2 kValuesSize{660.0f, 330.0f};
// Five rows of this step take 300 of the inset's 330 units; a sixth would run out of it.
constexpr float kRowStep = 60.0f;
// The bar and its caption above it keep inside the paper's inner frame (its rollers take about 60).
constexpr float kBarY = -322.0f;
constexpr engine::Vec2 kBarSize{640.0f, 46.0f};
// The largest int, 2147483647, has ten digits.
constexpr int kDigitImages = 10;  // every int gain
constexpr engine::Vec2 kDigitSize{48.0f, 58.0f};
// Less than a digit's width of 48, so neighbouring images overlap by 8 units. All ten take 9 * 40
// + 48 = 408.
constexpr float kDigitStep = 40.0f;

// Only the text moves to the left; `at` remains the middle of the box. A box 380 wide at x 150
// therefore starts its text at -40.
engine::Text* leftLabel(UiKit& kit, engine::GameObject* parent, UiKit::LabelDef def) {
    engine::Text* label = kit.label(parent, std::move(def));
    label->alignment = engine::Text::Alignment::Left;
    return label;
}

void addTopBar(UiKit& kit, engine::GameObject* root, UI_BiGuan& screen) {
    // Half the bar's height below the canvas's upper edge, so that the bar's own upper edge meets
    // it: on a canvas 1080 high, 540 - 60 = 480.
    const float y = ScreenSize::kCanvas.y * 0.5f - kBarHeight * 0.5f;
    engine::Image* barImage = kit.fill("top_bar", root, Palette::inkDeep.withAlpha(0.6f), {0, y},
                                       {ScreenSize::kCanvas.x, kBarHeight});
    UiKit::topBar(*barImage);
    engine::GameObject* bar = &barImage->gameObject();
    UiKit::outlined(kit.label(bar, {.name = "title",
                                    .text = "闭关修炼",
                                    .fontSize = 64,
                                    .at = {0, 0},
                                    .box = {600, 100},
                                    .color = Palette::goldLight}),
                    Palette::ink, 4.0f);
    // A child of root and not of the bar, so moving the bar does not move it.
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, screen, &UI_BiGuan::btnClose);
    UiKit::onBack(screen.gameObject(), back);
}

void addHero(UiKit& kit, engine::GameObject* root, UI_BiGuan& screen) {
    const ArtLibrary& art = kit.art();
    // A bare node without a picture of its own. The screen gets this node, not the figure, because
    // its origin is the point the numbers rise from.
    engine::GameObject* hero = kit.node("main_role", root, kHeroAt);
    kit.image("halo", hero, art.biGuanHalo, kHaloAt, {kHaloSize, kHaloSize});
    kit.image("figure", hero, art.biGuanHero, kFigureAt, {kFigureSize, kFigureSize});
    screen.main_role = hero;

    engine::Button* press =
        kit.iconButton("btnPress", root, art.biGuanPress, kPressAt, {kPressSize, kPressSize});
    UiKit::bind(*press, screen, &UI_BiGuan::pressDown);
    UiKit::outlined(kit.label(&press->gameObject(), {.name = "caption",
                                                     .text = "修炼",
                                                     .fontSize = 84,
                                                     .at = {0, 6},
                                                     .box = {kPressSize, 120},
                                                     .color = Palette::goldLight}),
                    Palette::ink, 4.0f);
}

// Makes two things for one spot: the gold button that offers the bonus and the jade pill that
// counts it down. They share place and size, so only one should be shown at a time; the screen
// gets both objects for that.
void addBonus(UiKit& kit, engine::GameObject* root, UI_BiGuan& screen) {
    engine::Button* video =
        kit.button("btn_video_up", root, UiKit::ButtonFace::Gold, "10倍领悟", kBonusAt, kBonusSize);
    UiKit::bind(*video, screen, &UI_BiGuan::btnVideo);
    // A child of the button, so it is hidden along with it. Its middle is 60 + 28 = 88 below the
    // button's, and with a height of 40 it leaves a gap of 8 under the button.
    kit.label(&video->gameObject(), {.name = "hint",
                                     .text = "观看视频 持续60秒",
                                     .fontSize = 30,
                                     .at = {0, -kBonusSize.y * 0.5f - 28.0f},
                                     .box = {kBonusSize.x + 40.0f, 40},
                                     .color = Palette::paper});
    screen.btn_video_up = &video->gameObject();

    engine::Image* time = kit.image("img_time", root, kit.art().buttonJade, kBonusAt, kBonusSize);
    time->border = {kit.art().buttonBorder, kit.art().buttonBorder, kit.art().buttonBorder,
                    kit.art().buttonBorder};
    engine::GameObject* pill = &time->gameObject();
    UiKit::outlined(kit.label(pill, {.name = "caption",
                                     .text = "10倍领悟中",
                                     .fontSize = 30,
                                     .at = {0, 28},
                                     .box = {kBonusSize.x, 40},
                                     .color = Palette::paper}),
                    Palette::ink, 2.0f);
    // The opening text matches the 60 seconds promised in the button's hint.
    screen.txt_time = UiKit::outlined(kit.label(pill, {.name = "txt_time",
                                                       .text = "01:00",
                                                       .fontSize = 50,
                                                       .at = {0, -16},
                                                       .box = {kBonusSize.x, 60},
                                                       .color = Palette::goldLight}),
                                      Palette::ink, 3.0f);
    screen.img_time = pill;
    // The battle for the shared spot starts with the offer: the button is left active and the pill
    // hidden.
    pill->setActive(false);
}

void addValues(UiKit& kit, engine::GameObject* paper, UI_BiGuan& screen) {
    engine::GameObject* inset =
        &kit.fill("values", paper, Palette::woodDark.withAlpha(0.88f), kValuesAt, kValuesSize)->gameObject();
    const float top = kRowStep * 2.0f;
    // The screen's own array sets the number of rows, so App::str_value needs at least as many
    // names, in the same order as the values.
    for (size_t i = 0; i < screen.txt_value.size(); ++i) {
        // Row 0 lies at 120 and each next one 60 lower, so row 2 is at the inset's middle and row
        // 4 at -120.
        const float y = top - kRowStep * static_cast<float>(i);
        leftLabel(kit, inset,
                  {.name = "name" + std::to_string(i),
                   .text = App::str_value[i],
                   .fontSize = 42,
                   .at = {-170, y},
                   .box = {240, 60},
                   .color = Palette::goldLight});
        // Names end at -170 + 120 = -50 and values begin at 150 - 190 = -40, so the columns stay
        // 10 units apart. The screen keeps only the value; the name is never written again from
        // here.
        screen.txt_value[i] = UiKit::brightRunsEdged(leftLabel(kit, inset,
                                                               {.name = "txt_value" + std::to_string(i),
                                                                .text = "0",
                                                                .fontSize = 42,
                                                                .at = {150, y},
                                                                .box = {380, 60},
                                                                .color = Palette::paper}));
    }
}

// The awakened skills may fill two lines at the last level.
void addAwakening(UiKit& kit, engine::GameObject* paper, UI_BiGuan& screen) {
    // A fixed caption, which is why no field of the screen points to it.
    leftLabel(kit, paper,
              {.name = "jue_xing",
               .text = "已觉醒武魂:",
               .fontSize = 34,
               .at = {0, -95},
               .box = {660, 50},
               .color = Palette::inkSoft});
    // Two lines of size 32 take 64 of the box's 84 units, before any spacing between them.
    screen.txt_jue_xing = leftLabel(kit, paper,
                                    {.name = "txt_jue_xing",
                                     .text = "无",
                                     .fontSize = 32,
                                     .at = {0, -145},
                                     .box = {660, 84},
                                     .color = Palette::ink});
    screen.txt_can_jue = leftLabel(kit, paper,
                                   {.name = "txt_can_jue",
                                    .text = "可觉醒武魂:",
                                    .fontSize = 34,
                                    .at = {0, -200},
                                    .box = {660, 50},
                                    .color = Palette::jadeDark});
}

void addNextLevel(UiKit& kit, engine::GameObject* paper, UI_BiGuan& screen) {
    // Lies in the narrow gap between the box of txt_can_jue, which ends at -225, and that of
    // txt_next_level, which begins at -322 + 50 + 28 = -244. Moving kBarY up closes the gap.
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.45f), {0, -233}, {660, 3});
    // Parent of the captions, the fill and the figures, so that kBarY alone moves the whole group.
    engine::GameObject* bg =
        &kit.fill("img_exp_bg", paper, Palette::inkDeep.withAlpha(0.85f), {0, kBarY}, kBarSize)->gameObject();
    leftLabel(kit, bg,
              {.name = "next_caption",
               .text = "下一重",
               .fontSize = 34,
               .at = {-230, 50},
               .box = {180, 50},
               .color = Palette::inkSoft});
    screen.txt_next_level = kit.label(bg, {.name = "txt_next_level",
                                           .text = "",
                                           .fontSize = 40,
                                           .at = {60, 50},
                                           .box = {420, 56},
                                           .color = Palette::cinnabarDark});
    // Eight units less each way leave an edge of 4 all round, in which the dark bar shows.
    engine::Image* fill = kit.fill("img_exp", bg, Palette::gold, {}, {kBarSize.x - 8.0f, kBarSize.y - 8.0f});
    screen.img_exp = fill;
    screen.img_exp_bg = bg;
    screen.txt_exp = UiKit::outlined(kit.label(bg, {.name = "txt_exp",
                                                    .text = "",
                                                    .fontSize = 32,
                                                    .at = {0, 1},
                                                    .box = {kBarSize.x, kBarSize.y},
                                                    .color = Palette::paper}),
                                     Palette::ink, 3.0f);
}

void addPanel(UiKit& kit, engine::GameObject* root, UI_BiGuan& screen) {
    engine::GameObject* paper = &kit.panel("panel", root, kPanelAt, kPanelSize)->gameObject();
    // The heading is measured from the paper's upper edge, here 450: title and seal at 340, the
    // rule at 285. The title's box ends at 295, just above the rule. The parts further down use
    // fixed offsets from the middle, so a new panel height moves only the heading.
    const float top = kPanelSize.y * 0.5f;
    screen.txt_level = UiKit::outlined(kit.label(paper, {.name = "txt_level",
                                                         .text = "",
                                                         .fontSize = 60,
                                                         .at = {-20, top - 110.0f},
                                                         .box = {600, 90},
                                                         .color = Palette::cinnabarDark}),
                                       Palette::goldLight, 2.0f);
    kit.image("seal", paper, kit.art().seal, {kPanelSize.x * 0.5f - 120.0f, top - 110.0f}, {84, 84});
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.55f), {0, top - 165.0f}, {660, 4});
    addValues(kit, paper, screen);
    addAwakening(kit, paper, screen);
    addNextLevel(kit, paper, screen);
}

// The floating number: kDigitImages digit images in a row from the left, all hidden until init.
ImgPressNum* addNumberTemplate(UiKit& kit, engine::Scene& scene) {
    // The origin is the middle of the first digit and not of the row, so a number grows to the
    // right from where its copy is put.
    engine::GameObject* root = scene.createTemplate("img_press_num");
    auto* number = root->addComponent<ImgPressNum>();
    // Picture d must show the digit d, since the array is filled by that index;
    // kit.art().biGuanDigits needs a picture for each place in it.
    for (size_t d = 0; d < number->res_num.size(); ++d)
        number->res_num[d] = kit.art().biGuanDigits[d];
    for (int k = 0; k < kDigitImages; ++k) {
        // Digit 0 is just a first picture to make the image with; it stays hidden.
        engine::Image* digit = kit.image("img_num" + std::to_string(k), root, kit.art().biGuanDigits[0],
                                         {kDigitStep * static_cast<float>(k), 0}, kDigitSize);
        digit->gameObject().setActive(false);
        // Pushed from left to right, so img_num[k] is the place at x = 40 * k, the last one at
        // 360.
        number->img_num.push_back(digit);
    }
    return number;
}

}  // namespace

// `parent` must already belong to a scene, as the number's template is made there. The returned
// screen is a component of the new root, which is left active.
UI_BiGuan* BiGuanLayout::build(UiKit& kit, engine::GameObject* parent) {
    engine::GameObject* root = kit.node("ui_bi_guan", parent);
    auto* screen = root->addComponent<UI_BiGuan>();
    engine::Image* background =
        kit.image("background", root, kit.art().coverBackground, {}, ScreenSize::kCanvas);
    // Lets the background catch presses that miss the buttons, so that they do not go through to
    // whatever lies behind the screen.
    background->raycastTarget = true;
    UiKit::cover(*background);
    UiKit::veil(*kit.fill("veil", root, Palette::night.withAlpha(0.45f), {}, ScreenSize::kCanvas));
    addTopBar(kit, root, *screen);
    addHero(kit, root, *screen);
    addBonus(kit, root, *screen);
    addPanel(kit, root, *screen);
    screen->unitClone = addNumberTemplate(kit, *parent->scene());
    return screen;
}

}  // namespace scene
