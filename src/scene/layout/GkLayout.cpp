/*
 * Builds the stage selection: a screen of big stage cards and, over it, a panel with the small
 * stages, their details and the fight button. The UI_Gk component is made first; the helpers store
 * their pieces in its fields and bind the buttons to it, except the small stage buttons, which
 * report to their own BtnGk. The panel is built last, so it covers the cards, and stays hidden
 * until it is switched on. Several pieces share one place on purpose, to be shown in turn.
 */
#include "scene/layout/GkLayout.h"

#include <array>
#include <string>

#include "battle/ImgReward.h"
#include "engine/ui/ShownWhileColored.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/RewardTileLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/BtnGk.h"
#include "screens/UI_Gk.h"

namespace scene {

namespace {

constexpr float kBarHeight = 120.0f;
constexpr engine::Vec2 kCardSize{520.0f, 720.0f};
// 60 more than a card's width, which is the gap between two cards.
constexpr float kCardStep = 580.0f;
constexpr float kCardY = -50.0f;
constexpr engine::Vec2 kSceneryAt{0.0f, 120.0f};
constexpr engine::Vec2 kScenerySize{440.0f, 320.0f};
constexpr float kCardBossScale = 0.56f;

constexpr engine::Vec2 kPanelSize{1800.0f, 980.0f};
constexpr float kListX = -560.0f;
constexpr engine::Vec2 kSmallSize{560.0f, 150.0f};
// The buttons stand at 215, 43, -129 and -301. The step of 172 leaves 22 between them, and a
// selection frame uses 15 of that.
constexpr float kSmallTop = 215.0f;
constexpr float kSmallStep = 172.0f;
constexpr float kStarStep = 72.0f;
constexpr float kHollowShare = 0.62f;  // of a star, the inside that a hollow one leaves the face's colour
constexpr float kInfoX = 20.0f;
constexpr engine::Vec2 kInfoSize{560.0f, 340.0f};
constexpr float kInfoY = 135.0f;
constexpr float kRightX = 570.0f;
constexpr float kBossScale = 0.72f;

// `boss` is an index into ArtLibrary::gkBoss, so it has to stay inside that array. `tint` colours
// the one background picture the cards share; full white leaves it as it is.
struct BigStage {
    const char* name;
    const char* note;
    engine::Color tint;  // of the scenery: dawn for the campaign, dusk and fire for the endless battles
    int boss;            // whose figure stands on the card
};

constexpr std::array<BigStage, UI_Gk::kBigStages> kBigStages = {{
    {"江湖历练", "华山 · 昆仑 · 少林 · 光明顶", {1, 1, 1, 1}, 0},
    {"无尽试炼", "九阳神功第9重开启", Palette::mix(Palette::steel, Palette::night, 0.35f), 2},
    {"光明顶死战", "光明顶决战之后开启", Palette::mix(Palette::cinnabarLight, Palette::paper, 0.3f), 3},
}};

// The small stages by their sects, as the boss names call them.
constexpr std::array<const char*, 4> kSmallNames = {"华山派", "昆仑派", "少林派", "光明顶"};

// Gives names of the form btnGk(0), with the index in brackets.
std::string indexed(const char* name, size_t index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

engine::Text* outlined(UiKit& kit, engine::GameObject* parent, UiKit::LabelDef def, engine::Color edge) {
    engine::Text* label = kit.label(parent, std::move(def));
    label->outline = edge;
    label->outlineWidth = 3.0f;
    return label;
}

void addTopBar(UiKit& kit, engine::GameObject* root, UI_Gk& screen) {
    const float y = ScreenSize::kCanvas.y * 0.5f - kBarHeight * 0.5f;
    engine::Image* barImage = kit.fill("top_bar", root, Palette::inkDeep.withAlpha(0.7f), {0, y},
                                       {ScreenSize::kCanvas.x, kBarHeight});
    UiKit::topBar(*barImage);
    engine::GameObject* bar = &barImage->gameObject();
    engine::Text* title = outlined(kit, bar,
                                   {.name = "title",
                                    .text = "选择关卡",
                                    .fontSize = 64,
                                    .at = {},
                                    .box = {600, 100},
                                    .color = Palette::gold},
                                   Palette::ink);
    title->outlineWidth = 4.0f;
    // Stands just right of the title: four characters at 64 reach about 128 from the centre, and
    // the seal starts at 154.
    kit.image("seal", bar, kit.art().seal, {190, 0}, {72, 72});
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, screen, &UI_Gk::btnClose);
    UiKit::onBack(screen.gameObject(), back);
}

// A paper card that is itself the button, its scenery with the boss before it, its name, and the lock
// that covers it until it opens.
engine::GameObject* addBigStage(UiKit& kit, engine::GameObject* root, UI_Gk& screen, size_t index) {
    const BigStage& stage = kBigStages[index];
    // Subtracting 1 centres a row of three: -580, 0 and 580. Another number of cards needs another
    // offset.
    const float x = kCardStep * (static_cast<float>(index) - 1.0f);
    engine::Image* card = kit.panel(indexed("btnGk", index), root, {x, kCardY}, kCardSize);
    auto* button = card->gameObject().addComponent<engine::Button>();
    button->targetGraphic = card;
    // The index is bound along with the handler, so one btnGk serves all the cards.
    UiKit::bind(*button, screen, &UI_Gk::btnGk, static_cast<int>(index));
    engine::GameObject* o = &card->gameObject();

    kit.fill("frame", o, Palette::woodDark, kSceneryAt, {kScenerySize.x + 12, kScenerySize.y + 12});
    kit.image("scenery", o, kit.art().coverBackground, kSceneryAt, kScenerySize)->color = stage.tint;
    const ArtLibrary& art = kit.art();
    // The size follows the sprite's own proportions, so the bosses differ in height. The position
    // below adds half that height to the scenery's lower edge, 120 - 160 = -40, which puts each
    // figure's feet on that edge.
    const engine::Vec2 bossSize =
        ScreenSize::natural(*art.gkBoss[static_cast<size_t>(stage.boss)], kCardBossScale);
    kit.image("boss", o, art.gkBoss[static_cast<size_t>(stage.boss)],
              {60, kSceneryAt.y - kScenerySize.y * 0.5f + bossSize.y * 0.5f}, bossSize);
    outlined(kit, o,
             {.name = "name",
              .text = stage.name,
              .fontSize = 64,
              .at = {0, -125},
              .box = {460, 90},
              .color = Palette::cinnabarDark},
             Palette::paper);
    kit.fill("rule", o, Palette::cinnabar.withAlpha(0.55f), {0, -180}, {360, 4});
    kit.label(o, {.name = "note",
                  .text = stage.note,
                  .fontSize = 34,
                  .at = {0, -230},
                  .box = {460, 60},
                  .color = Palette::inkSoft});

    // Made last so that it covers the scenery and the boss. No field is set for it here; it hangs
    // under the card by the name img_lock.
    engine::GameObject* lock = kit.node("img_lock", o);
    // Over the scenery only: the name and what opens the stage stay to be read on bright paper.
    kit.fill("shade", lock, Palette::inkDeep.withAlpha(0.62f), kSceneryAt,
             kScenerySize + engine::Vec2{12, 12});
    kit.image("icon", lock, art.gkLock, {0, 110}, {180, 180});
    outlined(kit, lock,
             {.name = "text",
              .text = "未开启",
              .fontSize = 52,
              .at = {0, -10},
              .box = {400, 80},
              .color = Palette::paper},
             Palette::ink);
    return o;
}

// A star tinted as not earned is drawn hollow: the face's colour fills it inside a rim of the tint.
void addHollow(UiKit& kit, engine::Image& star) {
    // The watcher sits on this node and the hole is its child. Only the child is switched off
    // below, so the watcher's own object stays active while the hole is hidden.
    engine::GameObject* hollow = kit.node("hollow", &star.gameObject());
    auto* shown = hollow->addComponent<engine::ShownWhileColored>();
    shown->watched = &star;
    shown->color = BtnGk::kStarMissing;
    // At 0.62 of a 76-unit star the hole is about 47 wide, which leaves a rim of roughly 14 on
    // each side. Its jade has to match the button's face, or the star would look filled instead of
    // hollow.
    engine::Image* hole = kit.image("hole", hollow, kit.art().gkStar, {0, -2}, star.size * kHollowShare);
    hole->color = Palette::jade;
    hole->gameObject().setActive(false);
}

void addStars(UiKit& kit, engine::GameObject* button, BtnGk& gk) {
    engine::GameObject* row = kit.node("star_layout", button, {125, 0});
    for (size_t i = 0; i < gk.img_star.size(); ++i) {
        // Centres three stars at -72, 0 and 72 around the row's node. The array must hold three
        // for the row to stay centred.
        const float x = kStarStep * (static_cast<float>(i) - 1.0f);
        gk.img_star[i] = kit.image("img_star" + std::to_string(i), row, kit.art().gkStar, {x, 0}, {76, 76});
        addHollow(kit, *gk.img_star[i]);
    }
    gk.star_layout = row;
}

// A frame of gold bars just outside the button.
engine::GameObject* addSelection(UiKit& kit, engine::GameObject* button) {
    engine::GameObject* frame = kit.node("img_select", button);
    constexpr float kBar = 10.0f;
    // The middle line of the bars, 10 outside the button. A bar is 10 thick, so it covers 5 to 15
    // from the edge, leaving a thin gap to the button and 7 units to the next one.
    const engine::Vec2 half{kSmallSize.x * 0.5f + kBar, kSmallSize.y * 0.5f + kBar};
    // The extra kBar lets this bar reach the outer sides of the left and right ones, so the
    // corners are closed.
    kit.fill("top", frame, Palette::cinnabar, {0, half.y}, {half.x * 2 + kBar, kBar});
    kit.fill("bottom", frame, Palette::cinnabar, {0, -half.y}, {half.x * 2 + kBar, kBar});
    kit.fill("left", frame, Palette::cinnabar, {-half.x, 0}, {kBar, half.y * 2});
    kit.fill("right", frame, Palette::cinnabar, {half.x, 0}, {kBar, half.y * 2});
    kit.image("seal", frame, kit.art().seal, {-half.x + 4, half.y - 4}, {56, 56});
    return frame;
}

// Stars, video offer and lock all centre on x 125 in the button's right half, to be shown one at a
// time; the caption moves to the left half to make room for them. kSmallNames must have a name for
// each index passed in.
void addSmallStage(UiKit& kit, engine::GameObject* paper, UI_Gk& screen, size_t index) {
    const float y = kSmallTop - kSmallStep * static_cast<float>(index);
    engine::Button* button = kit.button(indexed("btnSmallGk", index), paper, UiKit::ButtonFace::Jade,
                                        kSmallNames[index], {kListX, y}, kSmallSize);
    engine::GameObject* o = &button->gameObject();
    if (engine::GameObject* caption = o->findChild("caption")) caption->setLocalPosition({-135, 4});
    auto* gk = o->addComponent<BtnGk>();
    gk->btn_index = static_cast<int>(index);
    UiKit::bind(*button, *gk, &BtnGk::btnPress);
    addStars(kit, o, *gk);
    // The icon and the words hang on one node, so a single switch shows or hides the offer. The
    // words end 135 right of it, at 260 in the button, inside its half width of 280.
    engine::GameObject* video = kit.node("img_video", o, {125, 0});
    kit.image("icon", video, kit.art().gkVideo, {-80, 0}, {96, 96});
    outlined(kit, video,
             {.name = "text",
              .text = "看视频开启",
              .fontSize = 30,
              .at = {50, 0},
              .box = {170, 50},
              .color = Palette::goldLight},
             Palette::ink);
    gk->img_video = video;
    gk->img_lock = &kit.image("img_lock", o, kit.art().gkLock, {125, 0}, {104, 104})->gameObject();
    gk->img_select = addSelection(kit, o);
    screen.btn_small_gk[index] = gk;
}

void addInfo(UiKit& kit, engine::GameObject* paper, UI_Gk& screen) {
    // The plate's upper edge is at 135 + 170 = 305, level with the boss's backing on the right, 95
    // + 210; move both together.
    engine::GameObject* plate =
        &kit.fill("info_plate", paper, Palette::inkDeep.withAlpha(0.82f), {kInfoX, kInfoY}, kInfoSize)
             ->gameObject();
    kit.fill("edge", plate, Palette::goldDark, {0, kInfoSize.y * 0.5f - 3}, {kInfoSize.x, 6});
    const float rows[] = {105.0f, 35.0f, -35.0f, -105.0f};
    for (size_t i = 0; i < 4; ++i) {
        engine::Text* line = kit.label(plate, {.name = "txt_info" + std::to_string(i),
                                               .text = "",
                                               .fontSize = 42,
                                               .at = {0, rows[i]},
                                               .box = {kInfoSize.x - 80, 64},
                                               .color = Palette::paper});
        line->alignment = engine::Text::Alignment::Left;
        // Fills entries 0 to 3 only. Entry 4 of the same array is the boss's name, which addBoss
        // puts outside the plate.
        screen.txt_info[i] = UiKit::brightRunsEdged(line);  // the difficulty in red, white or green
    }
}

void addRewards(UiKit& kit, engine::GameObject* paper, UI_Gk& screen) {
    // The captions and the coin are placed from the info plate's left edge, -260, so they follow
    // it if kInfoX or kInfoSize changes.
    const float left = kInfoX - kInfoSize.x * 0.5f;
    kit.label(paper, {.name = "reward_caption",
                      .text = "过关奖励",
                      .fontSize = 40,
                      .at = {left + 130, -100},
                      .box = {260, 60},
                      .color = Palette::cinnabar});
    kit.image("coin", paper, kit.art().coin, {left + 60, -190}, {84, 84});
    engine::Text* money = outlined(kit, paper,
                                   {.name = "txt_money_num",
                                    .text = "0",
                                    .fontSize = 56,
                                    .at = {left + 220, -190},
                                    .box = {220, 80},
                                    .color = Palette::gold},
                                   Palette::woodDark);
    money->alignment = engine::Text::Alignment::Left;
    screen.txt_money_num = money;
    const char* names[] = {"img_reward0", "img_reward1"};
    for (size_t i = 0; i < screen.img_reward.size(); ++i) {
        // Both tiles take the same place and start hidden, so showing two at once would lay one
        // over the other. `names` has two entries, which is the most img_reward may hold.
        ImgReward* tile = RewardTileLayout::build(kit, paper, names[i], {kInfoX + 150, -200});
        tile->gameObject().setActive(false);
        screen.img_reward[i] = tile;
    }
}

void addBoss(UiKit& kit, engine::GameObject* paper, UI_Gk& screen) {
    const ArtLibrary& art = kit.art();
    kit.fill("boss_back", paper, Palette::paperShade.withAlpha(0.35f), {kRightX, 95}, {420, 420});
    for (size_t i = 0; i < screen.efx_boss.size(); ++i) {
        // The figures all stand in one spot, for one to be shown at a time. Each is lifted by half
        // its own height from the backing's lower edge, 95 - 210 = -115, so tall and short bosses
        // share a ground line.
        const engine::Vec2 size = ScreenSize::natural(*art.gkBoss[i], kBossScale);
        screen.efx_boss[i] = &kit.image("efx_boss" + std::to_string(i), paper, art.gkBoss[i],
                                        {kRightX, 95 - 210 + size.y * 0.5f}, size)
                                  ->gameObject();
    }
    engine::Text* name = outlined(kit, paper,
                                  {.name = "txt_info4",
                                   .text = "",
                                   .fontSize = 52,
                                   .at = {kRightX, -165},
                                   .box = {460, 76},
                                   .color = Palette::cinnabarDark},
                                  Palette::paper);
    screen.txt_info[4] = name;
    engine::Button* fight =
        kit.button("btnFight", paper, UiKit::ButtonFace::Gold, "出战", {kRightX, -320}, {380, 140});
    UiKit::bind(*fight, screen, &UI_Gk::btnFight);
}

// The layer wraps the whole dialog, so one switch opens or closes the panel with everything on it.
// Back on this layer is tied to its own close button, which calls btnClos_small, while the root's
// is tied to btnClose; the panel therefore closes without leaving the screen.
void addPanel(UiKit& kit, engine::GameObject* root, UI_Gk& screen) {
    engine::GameObject* layer = kit.node("gk_layer", root);
    engine::GameObject* paper = kit.dialog(layer, kPanelSize, "江湖历练", 66, Palette::ink);
    const float top = kPanelSize.y * 0.5f;
    engine::Button* close = kit.button("btnClos_small", paper, UiKit::ButtonFace::Red, "返回",
                                       {-kPanelSize.x * 0.5f + 230, top - 105}, {240, 96});
    UiKit::bind(*close, screen, &UI_Gk::btnClos_small);
    UiKit::onBack(*layer, close);
    for (size_t i = 0; i < screen.btn_small_gk.size(); ++i)
        addSmallStage(kit, paper, screen, i);
    addInfo(kit, paper, screen);
    addRewards(kit, paper, screen);
    addBoss(kit, paper, screen);
    // Hidden only after its contents are built and bound, so that the screen opens on the cards.
    layer->setActive(false);
    screen.gk_layer = layer;
}

}  // namespace

UI_Gk* GkLayout::build(UiKit& kit, engine::GameObject* parent) {
    engine::GameObject* root = kit.node("ui_gk", parent);
    auto* screen = root->addComponent<UI_Gk>();
    // Darker than a dialog's veil: the cards are a screen of their own, not a question over the menu.
    kit.backdrop(root);
    UiKit::veil(*kit.fill("veil", root, Palette::night.withAlpha(0.75f), {}, ScreenSize::kCanvas, true));
    addTopBar(kit, root, *screen);
    // The card's object is what the screen keeps. Each index also picks a row of kBigStages, so
    // btn_big_gk may not be longer than that table.
    for (size_t i = 0; i < screen->btn_big_gk.size(); ++i)
        screen->btn_big_gk[i] = addBigStage(kit, root, *screen, i);
    addPanel(kit, root, *screen);
    return screen;
}

}  // namespace scene
