/*
 * Builds the elixir screen: a scrolling grid of owned elixirs, a video offer, the attribute totals
 * and a panel for the selected elixir. build makes the root, its UI_Danyao component and the
 * paper, then passes the paper and the component to four helpers that each fill one area and store
 * in the component what it has to update. The list gets no entries here, just an empty content
 * object and one template tile in unitClone. The finished root is left inactive, so it has to be
 * activated to be seen. Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "scene/layout/DanyaoLayout.h"

#include <string>

#include "core/App.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/battle/GridLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/ImgDanyao.h"
#include "screens/UI_Danyao.h"

namespace scene {

namespace {

// Taken from the table of attribute names, so the rows on the plate and the lines in the detail
// panel follow its length. Their room is fixed, though: see the plate's size in addTotals.
constexpr int kAttributes = static_cast<int>(App::str_value.size());
constexpr engine::Vec2 kPaperSize{1800.0f, 940.0f};  // its rollers leave about 440 above and below

// The list on the left, in the paper's units; its entries hang from their top edge.
constexpr engine::Vec2 kListAt{-340.0f, -15.0f};
// Centred at -340, the list covers -790 to 110 across. The right column covers 170 to 790, so both
// sides keep 110 to the paper's edge and 60 stays between them.
constexpr engine::Vec2 kListSize{900.0f, 560.0f};
constexpr int kColumns = 4;
// Four columns take 888 of the list's 900. The row height is the 8 above a tile, its 224 and
// another 8 below, so a change to kTileSize or kListTop has to be matched here.
constexpr engine::Vec2 kCell{222.0f, 240.0f};
constexpr float kListTop = 8.0f;  // room above the first row
constexpr engine::Vec2 kTileSize{204.0f, 224.0f};
constexpr float kTileFrame = 5.0f;
constexpr float kSelectWidth = 8.0f;
// Measured downwards from the tile's top edge, as is kNameY. The picture covers -28 to -156 and
// the name's box -168 to -212, inside a tile that ends at -224.
constexpr float kPictureY = -92.0f;
constexpr engine::Vec2 kPictureSize{128.0f, 128.0f};  // the pictures' own pixels, drawn one to one
constexpr float kNameY = -190.0f;
// The button covers -410 to -310, just under the list's well, whose frame ends at -301.
constexpr engine::Vec2 kVideoAt{-340.0f, -360.0f};
constexpr engine::Vec2 kVideoSize{560.0f, 100.0f};

// The right column, in the paper's units.
constexpr float kSideX = 480.0f;
constexpr float kSideWidth = 620.0f;
constexpr float kRowStep = 54.0f;
constexpr engine::Vec2 kPlateAt{kSideX, 120.0f};
constexpr float kNameX = -175.0f;
constexpr float kValueX = 85.0f;
constexpr engine::Vec2 kDetailAt{kSideX, -212.0f};
constexpr engine::Vec2 kDetailSize{kSideWidth, 340.0f};
constexpr float kInfoX = -140.0f;
constexpr float kInfoTopY = 48.0f;
constexpr float kInfoStep = 40.0f;
constexpr engine::Vec2 kEatAt{160.0f, -60.0f};
constexpr engine::Vec2 kEatSize{240.0f, 104.0f};

// A frame colour under a face `width` smaller on every side; returns the frame.
engine::Image* framed(UiKit& kit, engine::GameObject* parent, std::string name, engine::Vec2 at,
                      engine::Vec2 size, engine::Color frame, engine::Color face, float width) {
    // The face is a child of the frame, so moving or hiding the returned image takes both along.
    engine::Image* outer = kit.fill(std::move(name), parent, frame, at, size);
    kit.fill("face", &outer->gameObject(), face, {}, {size.x - 2 * width, size.y - 2 * width});
    return outer;
}

// Four cinnabar bars along the tile's edges and a seal in its corner.
engine::GameObject* addSelectFrame(UiKit& kit, engine::GameObject* tile, float top) {
    engine::GameObject* frame = kit.node("img_select", tile);
    // `top` is the y of the tile's upper edge in the tile object's own units. With top at -8 the
    // middle is at -8 - 112 = -120.
    const float midY = top - kTileSize.y * 0.5f;
    const float half = kSelectWidth * 0.5f;
    const engine::Vec2 across{kTileSize.x, kSelectWidth};
    const engine::Vec2 down{kSelectWidth, kTileSize.y};
    // Each bar is moved inwards by half its width so that its outer side is flush with the tile:
    // the upper one is centred at -12 and the lower one at -8 - 224 + 4 = -228.
    kit.fill("top", frame, Palette::cinnabar, {0, top - half}, across);
    kit.fill("bottom", frame, Palette::cinnabar, {0, top - kTileSize.y + half}, across);
    kit.fill("left", frame, Palette::cinnabar, {-kTileSize.x * 0.5f + half, midY}, down);
    kit.fill("right", frame, Palette::cinnabar, {kTileSize.x * 0.5f - half, midY}, down);
    // Half the seal's 52 is 26, so its corner meets the tile's upper right corner exactly.
    kit.image("seal", frame, kit.art().seal, {kTileSize.x * 0.5f - 26.0f, top - 26.0f}, {52, 52});
    return frame;
}

// The template of one entry: a gold-framed paper tile with the picture and the name; the tile itself
// is the button. Its object sits at the top of its grid cell, the tile a little below, so that the list
// measures it and the first row clears the list's edge.
ImgDanyao* buildEntry(UiKit& kit, engine::Scene& scene) {
    engine::GameObject* tile = scene.createTemplate("danyao");
    auto* entry = tile->addComponent<ImgDanyao>();
    auto* frame = tile->addComponent<engine::Image>();
    frame->color = Palette::goldDark;
    frame->size = kTileSize;
    // A pivot above 1 puts the object's origin over the image: 1 + 8 / 224 places it 8 units above
    // the tile's top edge. The tile then covers -8 to -232 in the object's units, which is why the
    // children below start from top = -kListTop.
    frame->pivot = {0.5f, 1.0f + kListTop / kTileSize.y};
    // The frame is the graphic of the Button added next, and it must take pointer hits for the
    // whole tile to be pressable.
    frame->raycastTarget = true;
    tile->addComponent<engine::Button>()->targetGraphic = frame;

    const float top = -kListTop;
    const engine::Vec2 face{kTileSize.x - 2 * kTileFrame, kTileSize.y - 2 * kTileFrame};
    kit.fill("face", tile, Palette::paperDark, {0, top - kTileSize.y * 0.5f}, face);
    kit.fill("well", tile, Palette::paperShade.withAlpha(0.45f), {0, top + kPictureY},
             kPictureSize + engine::Vec2{16, 16});
    // Built without a sprite: the template has no elixir of its own, and the picture and name are
    // set per entry through the ImgDanyao fields.
    entry->img_danyao = kit.image("img_danyao", tile, nullptr, {0, top + kPictureY}, kPictureSize);
    engine::Text* name = kit.label(tile, {.name = "txt_name",
                                          .text = "",
                                          .fontSize = 32,
                                          .at = {0, top + kNameY},
                                          .box = {kTileSize.x - 8.0f, 44},
                                          .color = Palette::ink});
    // A name too long for the tile stays on one line, since a second line would run into the
    // picture or over the tile's edge.
    name->wrap = false;
    entry->txt_name = name;
    entry->img_select = addSelectFrame(kit, tile, top);
    return entry;
}

void addList(UiKit& kit, engine::GameObject* paper, UI_Danyao& screen) {
    // The well is 12 larger than the list and has a frame of 6, so its face is exactly the list's
    // 900 by 560.
    framed(kit, paper, "list_well", kListAt, kListSize + engine::Vec2{12, 12}, Palette::paperShade,
           Palette::paperDark.withAlpha(0.9f), 6.0f);
    engine::GameObject* viewport = kit.node("dy_list", paper, kListAt);
    auto* list = viewport->addComponent<engine::ScrollList>();
    list->size = kListSize;
    // The content's origin is the centre of the first column: -222 * 3 / 2 = -333. The four
    // columns are then centred at -333, -111, 111 and 333, symmetrical about the viewport's
    // middle.
    engine::GameObject* content = kit.node("dy_content", viewport, {-kCell.x * (kColumns - 1) * 0.5f, 0});
    auto* grid = content->addComponent<GridLayout>();
    grid->cell = kCell;
    grid->columns = kColumns;
    list->content = content;
    // Nothing is in the list yet, so there is nothing to scroll; the height has to follow once
    // entries are added.
    list->contentHeight = 0.0f;
    screen.dy_content = content;
    screen.unitClone = buildEntry(kit, *paper->scene());

    // The message for an empty list hangs from the paper and not from the scrolled content, so it
    // stays put and can be shown or hidden by itself.
    engine::GameObject* empty = kit.node("img_empty", paper, kListAt);
    kit.label(empty, {.name = "title",
                      .text = "暂无丹药",
                      .fontSize = 56,
                      .at = {0, 40},
                      .box = {700, 80},
                      .color = Palette::inkSoft});
    kit.label(empty, {.name = "hint",
                      .text = "每日签到或观看视频可得丹药",
                      .fontSize = 34,
                      .at = {0, -40},
                      .box = {800, 60},
                      .color = Palette::inkSoft});
    screen.img_empty = empty;
}

void addVideo(UiKit& kit, engine::GameObject* paper, UI_Danyao& screen) {
    engine::Button* video =
        kit.button("btnVideo", paper, UiKit::ButtonFace::Gold, "看视频得十全大补丸", kVideoAt, kVideoSize);
    UiKit::bind(*video, screen, &UI_Danyao::btnVideo);
    const std::vector<engine::SpritePtr>& pills = kit.art().danyao;
    // The icon is the fifth picture in the elixir art. With fewer pictures loaded the button is
    // built without it, and the caption is still moved aside.
    if (pills.size() > 4)
        kit.image("icon", &video->gameObject(), pills[4], {-kVideoSize.x * 0.5f + 56.0f, 4}, {80, 80});
    if (engine::GameObject* caption = video->gameObject().findChild("caption"))
        caption->setLocalPosition({36, 4});
}

void addTotals(UiKit& kit, engine::GameObject* paper, UI_Danyao& screen) {
    // With five attributes the plate is 54 * 5 + 30 = 300 high and covers -30 to 270, clear of the
    // detail frame, whose top is at -42. A sixth row would make it 354 and reach down to -57, over
    // that frame.
    const engine::Vec2 plateSize{kSideWidth, kRowStep * kAttributes + 30.0f};
    engine::Image* plate = framed(kit, paper, "value_plate", kPlateAt, plateSize, Palette::goldDark,
                                  Palette::inkDeep.withAlpha(0.92f), 5.0f);
    engine::GameObject* o = &plate->gameObject();
    // Centres the rows on the plate: five rows sit at 108, 54, 0, -54 and -108.
    const float top = kRowStep * (kAttributes - 1) * 0.5f;
    for (int i = 0; i < kAttributes; ++i) {
        const float y = top - kRowStep * static_cast<float>(i);
        engine::Text* name = kit.label(o, {.name = "name" + std::to_string(i),
                                           .text = App::str_value[static_cast<size_t>(i)],
                                           .fontSize = 40,
                                           .at = {kNameX, y},
                                           .box = {220, 56},
                                           .color = Palette::gold});
        name->alignment = engine::Text::Alignment::Left;
        engine::Text* value = kit.label(o, {.name = "txt_value" + std::to_string(i),
                                            .text = "0",
                                            .fontSize = 40,
                                            .at = {kValueX, y},
                                            .box = {340, 56},
                                            .color = Palette::paper});
        value->alignment = engine::Text::Alignment::Left;
        value->wrap = false;
        // The slot in txt_value is the attribute's index in App::str_value, so the array needs at
        // least kAttributes slots. The detail lines below follow the same rule.
        screen.txt_value[static_cast<size_t>(i)] = UiKit::brightRunsEdged(value);  // what an elixir adds
    }
}

// The selected elixir's panel over a frame that, while nothing is selected, asks for a choice.
void addDetail(UiKit& kit, engine::GameObject* paper, UI_Danyao& screen) {
    engine::Image* frame = framed(kit, paper, "press_frame", kDetailAt, kDetailSize, Palette::goldDark,
                                  Palette::paperDark, 5.0f);
    // The hint belongs to the frame and is added before press_layer, so the layer covers it when
    // active and uncovers it when hidden.
    kit.label(&frame->gameObject(), {.name = "press_hint",
                                     .text = "点选丹药，查看药效",
                                     .fontSize = 38,
                                     .at = {},
                                     .box = {kSideWidth, 80},
                                     .color = Palette::inkSoft});
    // Leaves out the frame's 5 on each side, so the opaque layer covers the face and the hint
    // completely but not the gold edge.
    const engine::Vec2 inner{kDetailSize.x - 10.0f, kDetailSize.y - 10.0f};
    engine::GameObject* o =
        &kit.fill("press_layer", &frame->gameObject(), Palette::paper, {}, inner)->gameObject();
    screen.press_layer = o;
    const float top = kDetailSize.y * 0.5f;
    screen.txt_press_name = kit.label(o, {.name = "txt_press_name",
                                          .text = "",
                                          .fontSize = 48,
                                          .at = {0, top - 52.0f},
                                          .box = {kSideWidth - 40, 70},
                                          .color = Palette::cinnabarDark});
    kit.fill("rule", o, Palette::cinnabar.withAlpha(0.55f), {0, top - 95.0f}, {kSideWidth - 120.0f, 3});
    // The lines go down from 48 in steps of 40, so five of them end at -112. Their boxes cover
    // -270 to -10 across, clear of the eat button, which begins at 40.
    for (int j = 0; j < kAttributes; ++j) {
        engine::Text* line = kit.label(o, {.name = "txt_press_info" + std::to_string(j),
                                           .text = "",
                                           .fontSize = 36,
                                           .at = {kInfoX, kInfoTopY - kInfoStep * static_cast<float>(j)},
                                           .box = {260, 46},
                                           .color = Palette::ink});
        line->alignment = engine::Text::Alignment::Left;
        screen.txt_press_info[static_cast<size_t>(j)] = line;
    }
    // A child of press_layer, so it disappears with the layer and cannot be pressed while nothing
    // is selected.
    engine::Button* eat = kit.button("btnEat", o, UiKit::ButtonFace::Red, "服用", kEatAt, kEatSize);
    UiKit::bind(*eat, screen, &UI_Danyao::btnEat);
}

}  // namespace

UI_Danyao* DanyaoLayout::build(UiKit& kit, engine::GameObject* parent) {
    engine::GameObject* root = kit.node("ui_danyao", parent);
    auto* screen = root->addComponent<UI_Danyao>();
    kit.backdrop(root);
    engine::GameObject* paper = kit.dialog(root, kPaperSize, "丹药", 66, Palette::ink);
    // Subtracting half the height, 470, from kBelowBack hangs the paper by its top edge under the
    // back button.
    paper->setLocalPosition({0, UiKit::kBelowBack - kPaperSize.y * 0.5f});
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, *screen, &UI_Danyao::btnClose);
    UiKit::onBack(*root, back);
    addList(kit, paper, *screen);
    addVideo(kit, paper, *screen);
    addTotals(kit, paper, *screen);
    addDetail(kit, paper, *screen);
    // Done last, when the whole tree is in place: deactivating the root hides everything below it
    // at once.
    root->setActive(false);
    return screen;
}

}  // namespace scene
