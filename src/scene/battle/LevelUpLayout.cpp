/*
 * Builds the hidden skill choice screen: a veil, a title and a row of cards under one root that
 * carries UI_LevelUp. Each card is made whole by one function, which puts a Button and a
 * BtnSkillSelect on the same object, lets the helpers store the icon, stars, texts and marker in
 * that BtnSkillSelect, and binds the press to it. The cards then go into the screen's array by
 * index. Texts and icons set here are only a starting state, and the tree order decides what lies
 * over what.
 */
#include "scene/battle/LevelUpLayout.h"

#include <string>

#include "engine/GameObject.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "skills/BtnSkillSelect.h"
#include "skills/SkillLook.h"
#include "skills/UI_LevelUp.h"

namespace scene {

namespace {

constexpr engine::Vec2 kTitleAt{0.0f, 400.0f};
constexpr engine::Vec2 kTitleSize{760.0f, 208.0f};
constexpr float kCardGap = 570.0f;  // from one card's centre to the next
constexpr float kCardsY = -70.0f;
// With centres 570 apart, cards 520 wide leave 50 between neighbours, and three of them span 1660.
constexpr engine::Vec2 kCardSize{520.0f, 680.0f};
// Places inside a card count from its centre, so y runs from 340 at the top to -340. The icon
// takes 268 to 72, the star boxes 72 to 12, the name 9 to -61 and the button face -230 to -314;
// moving one of them means checking its neighbours.
constexpr engine::Vec2 kIconAt{0.0f, 170.0f};
constexpr engine::Vec2 kIconSize{196.0f, 196.0f};
constexpr float kStarsY = 42.0f;
constexpr float kStarStep = 58.0f;
constexpr int kStarCount = SkillLook::kStars;
constexpr engine::Vec2 kMarkSize{180.0f, 66.0f};
constexpr float kMarkBorderScale = 0.5f;  // the button face's rounded ends drawn at half size
constexpr engine::Vec2 kNameAt{0.0f, -26.0f};
constexpr engine::Vec2 kInfoAt{0.0f, -150.0f};
constexpr engine::Vec2 kInfoBox{430.0f, 170.0f};
constexpr engine::Vec2 kTakeAt{0.0f, -272.0f};
constexpr engine::Vec2 kTakeSize{250.0f, 84.0f};

// The title's text hangs under its brush-stroke picture and moves with it, while the hint is
// placed on the root by itself, so shifting the title leaves the hint where it is.
void addTitle(UiKit& kit, engine::GameObject& root) {
    engine::GameObject* swash =
        &kit.image("title", &root, kit.art().coverTitle, kTitleAt, kTitleSize)->gameObject();
    engine::Text* title = kit.label(swash, {.name = "txt_title",
                                            .text = "功力精进",
                                            .fontSize = 72,
                                            .at = {-30, 8},
                                            .box = {600, 110},
                                            .color = Palette::paper});
    UiKit::outlined(title, Palette::ink, 4.0f);
    engine::Text* hint = kit.label(&root, {.name = "txt_hint",
                                           .text = "择一门武功修习或精进",
                                           .fontSize = 36,
                                           .at = {0, 292},
                                           .box = {900, 50},
                                           .color = Palette::goldLight});
    UiKit::outlined(hint, Palette::ink, 3.0f);
}

// The star objects are appended to the button's list in the row's order. Call it once for a card:
// a second call would add a second set to the same list.
void addStars(UiKit& kit, engine::GameObject& card, BtnSkillSelect& button) {
    engine::GameObject* row = kit.node("stars", &card, {0.0f, kStarsY});
    for (engine::GameObject* star : kit.starRow(row, {.count = kStarCount,
                                                     .at = {},
                                                     .step = kStarStep,
                                                     .fontSize = 52,
                                                     .box = {60, 60},
                                                     .edge = Palette::ink,
                                                     .edgeWidth = 3.0f}))
        button.img_star.emplace_back(star);
}

// A lacquer tag where the stars would be: the awakened level shows it instead of them.
void addMarker(UiKit& kit, engine::GameObject& card, BtnSkillSelect& button) {
    // One border width serves all four sides, so the red face stretches in its middle and keeps
    // its rounded ends.
    const float border = kit.art().buttonBorder;
    engine::Image* tag = kit.image("img_juexing", &card, kit.art().buttonRed, {0.0f, kStarsY}, kMarkSize);
    tag->border = {border, border, border, border};
    tag->borderScale = kMarkBorderScale;
    engine::Text* text = kit.label(&tag->gameObject(), {.name = "txt_juexing",
                                                        .text = "觉醒",
                                                        .fontSize = 40,
                                                        .at = {0, 3},
                                                        .box = kMarkSize,
                                                        .color = Palette::goldLight});
    UiKit::outlined(text, Palette::cinnabarDark, 3.0f);
    // Hidden from the start, because it shares the stars' height and would cover the middle of the
    // row.
    tag->gameObject().setActive(false);
    button.img_juexing = &tag->gameObject();
}

// Name and description start empty and are kept on the button, which has to fill them before the
// card makes sense to a player.
void addTexts(UiKit& kit, engine::GameObject& card, BtnSkillSelect& button) {
    button.txt_name = kit.label(&card, {.name = "txt_name",
                                        .text = "",
                                        .fontSize = 54,
                                        .at = kNameAt,
                                        .box = {460, 70},
                                        .color = Palette::ink});
    // The line is tied to the name: 44 under its centre is 9 below the name's box, at y -70, so it
    // follows when kNameAt moves.
    kit.fill("rule", &card, Palette::cinnabar.withAlpha(0.55f), {0.0f, kNameAt.y - 44.0f}, {380, 4});
    engine::Text* info = kit.label(&card, {.name = "txt_info",
                                           .text = "",
                                           .fontSize = 34,
                                           .at = kInfoAt,
                                           .box = kInfoBox,
                                           .color = Palette::inkSoft});
    info->lineSpacing = 1.2f;
    button.txt_info = info;
}

// Needs the kit and a root that already holds the veil, and returns the card's BtnSkillSelect with
// its handles set. The index fixes the place, the object's name and btn_index alike.
BtnSkillSelect* addCard(UiKit& kit, engine::GameObject& root, int index) {
    // Index 1 is the middle card: 0, 1 and 2 give x -570, 0 and 570.
    const engine::Vec2 at{kCardGap * static_cast<float>(index - 1), kCardsY};
    engine::Image* paper = kit.panel("btnSkill(" + std::to_string(index) + ")", &root, at, kCardSize);
    engine::GameObject& card = paper->gameObject();
    auto* press = card.addComponent<engine::Button>();
    // The paper is the graphic that answers for the button, so the whole card shows the press and
    // not just the red face.
    press->targetGraphic = paper;
    auto* button = card.addComponent<BtnSkillSelect>();
    button->btn_index = index;

    // Two plain squares under the icon make its border. They are 16 and 6 larger than the icon, so
    // 3 pixels of ink show on each side and 5 of gold beyond them. They must be added before the
    // icon, or they would cover it.
    kit.fill("frame", &card, Palette::goldDark, kIconAt, kIconSize + engine::Vec2{16, 16});
    kit.fill("back", &card, Palette::ink, kIconAt, kIconSize + engine::Vec2{6, 6});
    // The first attack icon only fills the place until the card is given a skill.
    button->img_skill = kit.image("img_skill", &card, kit.art().skillAtk[0], kIconAt, kIconSize);
    addStars(kit, card, *button);
    addTexts(kit, card, *button);
    // Only a look: the whole card takes the press.
    engine::Image* take = kit.image("take", &card, kit.art().buttonRed, kTakeAt, kTakeSize);
    take->border = {kit.art().buttonBorder, kit.art().buttonBorder, kit.art().buttonBorder,
                    kit.art().buttonBorder};
    UiKit::outlined(kit.label(&take->gameObject(), {.name = "caption",
                                                    .text = "选择",
                                                    .fontSize = 38,
                                                    .at = {0, 4},
                                                    .box = kTakeSize,
                                                    .color = Palette::paper}),
                    Palette::ink, 3.0f);
    // Added after the stars so that the tag is drawn over them.
    addMarker(kit, card, *button);
    UiKit::bind(*press, *button, &BtnSkillSelect::btnPress);
    return button;
}

}  // namespace

UI_LevelUp* LevelUpLayout::build(UiKit& kit, engine::GameObject& canvas) {
    engine::GameObject* root = kit.node("ui_levelup", &canvas);
    auto* screen = root->addComponent<UI_LevelUp>();
    UiKit::fitScreen(*root);
    // Before the title and the cards in the tree, so it lies under them: presses beside the cards
    // stop here and do not reach the battle's buttons, while the cards still get theirs.
    UiKit::veil(*kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true));
    // Back does nothing: a skill must be chosen, and a pause opened over the choice would start time
    // again under it.
    UiKit::onBack(*root);
    addTitle(kit, *root);
    // The array's size sets how many cards are made, but addCard centres the row on index 1, which
    // suits three. A fourth would stand at x 1140 and leave the row lopsided.
    for (int k = 0; k < static_cast<int>(screen->btn_skill_select.size()); ++k)
        screen->btn_skill_select[static_cast<size_t>(k)] = addCard(kit, *root, k);
    // Everything hangs under the root, so this one switch hides the screen, and turning it on
    // again shows all of it.
    root->setActive(false);
    return screen;
}

}  // namespace scene
