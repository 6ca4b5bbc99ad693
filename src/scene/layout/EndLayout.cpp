/*
 * Builds the result screen shown over a finished battle and wires it to its UI_End component.
 * build lays a veil and a panel, and the helpers fill the panel with coins, reward, battle
 * figures, damage lines and two buttons, storing in the component each part that depends on the
 * result. Variants for different results are built together in the same place, such as the two
 * plaques and the reward tiles with their note, and the component holds them all to choose from.
 * The bomb's icon is passed through build to the component. Positions are offsets from the
 * parent's centre, with y growing upwards.
 */
#include "scene/layout/EndLayout.h"

#include <string>

#include "battle/ImgEndSkill.h"
#include "battle/ImgReward.h"
#include "battle/UI_End.h"
#include "combat/BattleTally.h"
#include "engine/ui/Image.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/RewardTileLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelAt{0.0f, -40.0f};
constexpr engine::Vec2 kPanelSize{1600.0f, 860.0f};
// Relative to the root, unlike the column positions below. The panel's top edge is at -40 + 430 =
// 390, so the plaque's centre sits right on it and half the plaque stands out above the paper.
constexpr engine::Vec2 kPlaqueAt{0.0f, 390.0f};
constexpr engine::Vec2 kPlaqueSize{560.0f, 170.0f};

// The paper in two columns over a row of buttons; positions relative to the paper's centre.
constexpr float kLeftX = -440.0f;  // the coins and the reward
constexpr float kMoneyY = 230.0f;
constexpr float kTileY = -30.0f;
// The left column's buttons end at -160 and the figures' cards begin at -103, so this line has
// little room to move either way.
constexpr float kRuleX = -150.0f;  // between the columns
constexpr float kRightX = 310.0f;  // the battle's figures and the damage list
constexpr float kFiguresY = 250.0f;
constexpr engine::Vec2 kFigureSize{196.0f, 136.0f};
constexpr float kFigureStep = 210.0f;
constexpr float kListTitleY = 135.0f;
constexpr float kLinesTopY = 70.0f;
constexpr float kLineStep = 72.0f;
constexpr float kLineColumnStep = 420.0f;
constexpr engine::Vec2 kLineSize{400.0f, 60.0f};
constexpr int kLineColumns = 2;
// The number of lines built, whatever the battle used. One more attack skill adds a line, and two
// add a whole row going down.
constexpr int kLines = BattleTally::kAttackSkills + 1;  // every attack skill and the pick-up bomb
constexpr float kButtonY = -320.0f;                     // under the left column
constexpr float kButtonStep = 145.0f;
constexpr engine::Vec2 kButtonSize{270.0f, 104.0f};
constexpr const char* kBombName = "火药弹";

// A plaque on a painted button face with a large title; `face` and `ink` set the mood.
engine::GameObject* addPlaque(UiKit& kit, engine::GameObject* root, std::string name, engine::SpritePtr face,
                              engine::Color tint, std::string title, engine::Color ink, engine::Color edge) {
    engine::Image* plaque = kit.image(std::move(name), root, std::move(face), kPlaqueAt, kPlaqueSize);
    // The face is button art drawn at the plaque's own size, so it takes the art's button border
    // on its four sides.
    plaque->border = {kit.art().buttonBorder, kit.art().buttonBorder, kit.art().buttonBorder,
                      kit.art().buttonBorder};
    plaque->color = tint;
    engine::GameObject* o = &plaque->gameObject();
    UiKit::outlined(kit.label(o, {.name = "title",
                                  .text = std::move(title),
                                  .fontSize = 104,
                                  .at = {0, 6},
                                  .box = kPlaqueSize,
                                  .color = ink}),
                    edge, 4.0f);
    // Set near the lower right corner, at 260 and -69 from the plaque's centre. At 84 across it
    // reaches beyond both edges, like a stamp pressed over the corner.
    kit.image("seal", o, kit.art().seal, {kPlaqueSize.x * 0.5f - 20.0f, -kPlaqueSize.y * 0.5f + 16.0f},
              {84, 84});
    return o;
}

void addMoney(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    kit.label(paper, {.name = "caption",
                      .text = "获得铜钱",
                      .fontSize = 40,
                      .at = {kLeftX, kMoneyY + 80.0f},
                      .box = {600, 60},
                      .color = Palette::inkSoft});
    kit.image("coin", paper, kit.art().coin, {kLeftX - 150.0f, kMoneyY}, {96, 96});
    // The box begins at -370 - 180 = -550, by the coin's right edge at -542. Left alignment keeps
    // the sum beside the coin as it grows.
    engine::Text* money = kit.label(paper, {.name = "txt_money",
                                            .text = "+ 0",
                                            .fontSize = 72,
                                            .at = {kLeftX + 70.0f, kMoneyY},
                                            .box = {360, 100},
                                            .color = Palette::gold});
    money->alignment = engine::Text::Alignment::Left;
    // outlined returns the text it was given, so styling and storing fit in one statement.
    end.txt_money = UiKit::outlined(money, Palette::woodDark, 4.0f);
}

// A stamp over the note's corner for an endless battle's new best time.
void addNewBest(UiKit& kit, engine::GameObject* note, UI_End& end) {
    // Centred at 230 on a note that ends at 250, the stamp covers 155 to 305 and so hangs over the
    // right end.
    engine::Image* stamp = kit.fill("img_new_best", note, Palette::alert, {230, 72}, {150, 60});
    UiKit::outlined(kit.label(&stamp->gameObject(), {.name = "mark",
                                                     .text = "新纪录",
                                                     .fontSize = 36,
                                                     .at = {0, 2},
                                                     .box = {150, 60},
                                                     .color = Palette::paper}),
                    Palette::cinnabarDark, 2.0f);
    // Hidden until the screen decides that there is a record. As a child of the note it also needs
    // the note to be active to be seen.
    stamp->gameObject().setActive(false);
    end.img_new_best = &stamp->gameObject();
}

void addRewards(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    // The loop runs over end.img_reward, so this table needs a name for every slot there;
    // enlarging the array means adding names here.
    const char* names[] = {"img_reward0", "img_reward1"};
    for (size_t i = 0; i < end.img_reward.size(); ++i) {
        ImgReward* tile = RewardTileLayout::build(kit, paper, names[i], {kLeftX, kTileY});
        // The caption is a child of the tile and shows and hides with it. Its box is 50 high, so a
        // centre 28 above the tile's edge leaves 3 between them.
        const float top = RewardTileLayout::kSize.y * 0.5f + 28.0f;
        kit.label(&tile->gameObject(), {.name = "caption",
                                        .text = "过关奖励",
                                        .fontSize = 34,
                                        .at = {0, top},
                                        .box = {400, 50},
                                        .color = Palette::cinnabar});
        // The tiles stand on the same spot and start hidden, so showing two at once would stack
        // them.
        tile->gameObject().setActive(false);
        end.img_reward[i] = tile;
    }
    // In the tile's place when there is none: a word on the result under a brush stroke.
    engine::GameObject* note = kit.node("img_note", paper, {kLeftX, kTileY});
    kit.fill("stroke", note, Palette::cinnabar.withAlpha(0.14f), {0, 0}, {500, 110});
    kit.fill("rule_top", note, Palette::cinnabar.withAlpha(0.5f), {0, 62}, {500, 3});
    kit.fill("rule_bottom", note, Palette::cinnabar.withAlpha(0.5f), {0, -62}, {500, 3});
    end.img_note = note;
    end.txt_note = kit.label(note, {.name = "txt_note",
                                    .text = "",
                                    .fontSize = 46,
                                    .at = {0, 0},
                                    .box = {500, 110},
                                    .color = Palette::cinnabarDark});
    addNewBest(kit, note, end);
}

// A figure of the battle: a caption over a large value on a framed card.
engine::Text* addFigure(UiKit& kit, engine::GameObject* paper, const char* name, const char* caption,
                        float x) {
    engine::GameObject* card = kit.node(name, paper, {x, kFiguresY});
    kit.fill("frame", card, Palette::goldDark.withAlpha(0.75f), {}, kFigureSize);
    // 8 less in each direction than the frame behind it, which leaves a border of 4 all round.
    kit.fill("back", card, Palette::paperDark, {}, kFigureSize - engine::Vec2{8, 8});
    kit.label(card, {.name = "caption",
                     .text = caption,
                     .fontSize = 32,
                     .at = {0, 38},
                     .box = {kFigureSize.x, 44},
                     .color = Palette::inkSoft});
    engine::Text* value = kit.label(card, {.name = "value",
                                           .text = "",
                                           .fontSize = 52,
                                           .at = {0, -22},
                                           .box = {kFigureSize.x - 8, 70},
                                           .color = Palette::cinnabarDark});
    // What is returned is the value and not the card, as only the value changes from battle to
    // battle.
    return UiKit::outlined(value, Palette::goldLight, 2.0f);
}

void addFigures(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    // Four cards centred on the column: the first is 1.5 steps left of it, at 310 - 315 = -5, and
    // the others follow at 205, 415 and 625. At 196 wide they leave 14 between them.
    const float first = kRightX - kFigureStep * 1.5f;
    end.txt_time = addFigure(kit, paper, "time", "用时", first);
    end.txt_kill = addFigure(kit, paper, "kill", "击败", first + kFigureStep);
    end.txt_level = addFigure(kit, paper, "level", "等级", first + kFigureStep * 2.0f);
    end.txt_damage = addFigure(kit, paper, "damage", "总伤害", first + kFigureStep * 3.0f);
}

ImgEndSkill* addLine(UiKit& kit, engine::GameObject* list, int index, engine::Vec2 at) {
    engine::GameObject* o = kit.node("img_skill" + std::to_string(index), list, at);
    auto* line = o->addComponent<ImgEndSkill>();
    // From here the line is measured from its left edge, -200. The icon is a square as high as the
    // line, 60, so it is centred at -170.
    const float left = -kLineSize.x * 0.5f;
    const float icon = kLineSize.y;
    kit.fill("frame", o, Palette::goldDark.withAlpha(0.9f), {left + icon * 0.5f, 0}, {icon, icon});
    line->img_icon = kit.image("img_icon", o, nullptr, {left + icon * 0.5f, 0}, {icon - 6, icon - 6});
    // The text begins 12 after the icon, at -200 + 60 + 12 = -128, and the remaining 400 - 72 =
    // 328 brings it to the line's right edge at 200.
    const float textLeft = left + icon + 12.0f;
    const float textWidth = kLineSize.x - icon - 12.0f;
    engine::Text* name = kit.label(o, {.name = "txt_name",
                                       .text = "",
                                       .fontSize = 30,
                                       .at = {textLeft + textWidth * 0.5f, 10},
                                       .box = {textWidth, 38},
                                       .color = Palette::ink});
    name->alignment = engine::Text::Alignment::Left;
    name->wrap = false;
    line->txt_name = name;
    // The damage uses the very box of the name, aligned to the other side, so the two share one
    // row; a very long name could run into the number.
    engine::Text* damage = kit.label(o, {.name = "txt_damage",
                                         .text = "",
                                         .fontSize = 30,
                                         .at = {textLeft + textWidth * 0.5f, 10},
                                         .box = {textWidth, 38},
                                         .color = Palette::cinnabarDark});
    damage->alignment = engine::Text::Alignment::Right;
    line->txt_damage = damage;
    constexpr float kBarY = -19.0f;
    kit.fill("track", o, Palette::paperShade.withAlpha(0.45f), {textLeft + textWidth * 0.5f, kBarY},
             {textWidth, 12});
    engine::Image* bar = kit.fill("img_bar", o, Palette::cinnabar, {textLeft, kBarY}, {textWidth, 12});
    // With the pivot on its left edge the bar starts at textLeft, level with the track, and a
    // smaller width shortens it from the right. It is built at the full 328, the length of the
    // track.
    bar->pivot = {0.0f, 0.5f};
    line->img_bar = bar;
    // Lines start hidden, so those with nothing to report simply stay that way.
    o->setActive(false);
    return line;
}

void addDamageList(UiKit& kit, engine::GameObject* paper, UI_End& end, engine::SpritePtr bombIcon) {
    kit.label(paper, {.name = "caption",
                      .text = "武学伤害",
                      .fontSize = 36,
                      .at = {kRightX, kListTitleY},
                      .box = {400, 50},
                      .color = Palette::cinnabar});
    kit.fill("list_rule", paper, Palette::cinnabar.withAlpha(0.35f), {kRightX, kListTitleY - 28.0f},
             {820, 2});
    engine::GameObject* list = kit.node("skill_list", paper, {kRightX, kLinesTopY});
    for (int i = 0; i < kLines; ++i) {
        // Columns are spread evenly about the list's centre: with two of them, index 0 gives -0.5
        // and index 1 gives 0.5, so the lines stand at -210 and 210.
        const float column = static_cast<float>(i % kLineColumns) - (kLineColumns - 1) * 0.5f;
        const engine::Vec2 at{column * kLineColumnStep, -kLineStep * static_cast<float>(i / kLineColumns)};
        // Appended in index order, so a line's place in img_skill is also its place on the paper.
        end.img_skill.push_back(addLine(kit, list, i, at));
    }
    // The bomb is not one of the attack skills, so the screen is given its picture and name
    // directly. The sprite is moved, and bombIcon must not be used after this.
    end.bomb_icon = std::move(bombIcon);
    end.bomb_name = kBombName;
}

void addButtons(UiKit& kit, engine::GameObject* paper, UI_End& end) {
    // The buttons' centres are at -440 - 145 = -585 and -440 + 145 = -295. At 270 wide they leave
    // 20 between them, and the right one stops 10 short of the rule between the columns.
    engine::Button* video = kit.button("btnVideo", paper, UiKit::ButtonFace::Gold, "5倍领取",
                                       {kLeftX - kButtonStep, kButtonY}, kButtonSize);
    UiKit::bind(*video, end, &UI_End::btnVideo);
    kit.image("icon", &video->gameObject(), kit.art().coin, {-kButtonSize.x * 0.5f + 44.0f, 4}, {52, 52});
    // The caption makes room for the coin.
    if (engine::GameObject* caption = video->gameObject().findChild("caption"))
        caption->setLocalPosition({26, 4});
    // The screen holds the object and not the Button component, so the coin and the caption go
    // with it when it is shown or hidden.
    end.btn_video = &video->gameObject();
    engine::Button* ok = kit.button("btnOK", paper, UiKit::ButtonFace::Red, "确定",
                                    {kLeftX + kButtonStep, kButtonY}, kButtonSize);
    UiKit::bind(*ok, end, &UI_End::btnOK);
}

}  // namespace

UI_End* EndLayout::build(UiKit& kit, engine::GameObject* canvas, engine::SpritePtr bombIcon) {
    engine::GameObject* root = kit.node("ui_end", canvas);
    auto* end = root->addComponent<UI_End>();
    // Added before the panel so that it lies over the battle but under the paper and the plaques.
    UiKit::veil(*kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true));

    engine::GameObject* paper = &kit.panel("panel", root, kPanelAt, kPanelSize)->gameObject();
    kit.fill("rule", paper, Palette::cinnabar.withAlpha(0.35f), {kRuleX, -20.0f}, {3, 680});
    addMoney(kit, paper, *end);
    addRewards(kit, paper, *end);
    addFigures(kit, paper, *end);
    addDamageList(kit, paper, *end, std::move(bombIcon));
    addButtons(kit, paper, *end);
    // Back does nothing here: only OK pays the battle out, so it takes a deliberate press, and a
    // reflexive one must not skip the offer of five times the coins.
    UiKit::onBack(*root);

    // The plaques hang from the root and come after the panel, so they lie over its upper edge. A
    // white tint leaves the gold face as painted, while the jade one below is darkened for a
    // defeat. They share one position and neither is hidden here; the screen keeps both objects to
    // show the right one.
    end->img_win = addPlaque(kit, root, "img_win", kit.art().buttonGold, engine::Color{1, 1, 1, 1}, "胜利",
                             Palette::cinnabarDark, Palette::goldLight);
    end->img_lose = addPlaque(kit, root, "img_lose", kit.art().buttonJade, Palette::steelDark, "败北",
                              Palette::paper, Palette::ink);
    return end;
}

}  // namespace scene
