/*
 * Builds the sign-in screen: a backdrop and veil, a title, a paper panel with two ribbons and two
 * rows of day tiles, and the way back. UI_Sign is added to the root before the tiles, since
 * addDays appends each tile's ImgDaySign to its img_day_sign list. A tile is told its place number
 * and handed the objects it works with: the reward, the video mark, the taken mark and the claim
 * button. Claims go to the tile itself, closing goes to UI_Sign.
 */
#include "scene/layout/SignLayout.h"

#include <string>

#include "battle/ImgReward.h"
#include "core/App.h"
#include "core/SignTable.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/RewardTileLayout.h"
#include "scene/layout/ScreenSize.h"
#include "scene/layout/UiKit.h"
#include "screens/ImgDaySign.h"
#include "screens/UI_Sign.h"

namespace scene {

namespace {

// Under the way back, with the title beside it over the veil: the days fill the paper.
constexpr engine::Vec2 kPanelSize{1860.0f, 950.0f};
constexpr float kTitleY = UiKit::kBackAt.y;
constexpr float kDayStep = 300.0f;
constexpr float kDayY = 385.0f;
constexpr float kFreeY = 215.0f;
constexpr float kVideoY = -190.0f;
// A free tile spans 65 to 365, so its button, centred at 215 - 190 = 25 and 78 high, tops out at
// 64, just under the tile. The button ends at -14, clear of the video tiles, which begin at -40
// with a mark rising to -21.
constexpr float kClaimDrop = 190.0f;  // from the tile's centre down to its claim button
constexpr engine::Vec2 kClaimSize{230.0f, 78.0f};
constexpr float kRibbonX = -760.0f;
// A taken reward is washed pale, not away: what it gave can still be read under the stamp.
constexpr float kCompleteWash = 0.25f;
constexpr engine::Vec2 kRibbonSize{86.0f, 300.0f};
constexpr float kShiftX = 60.0f;  // the days and their ribbons together sit in the middle of the scroll
constexpr engine::Vec2 kStampSize{176.0f, 84.0f};
constexpr float kStampRim = 7.0f;

// Centres the columns on kShiftX, whatever their number. With five days, for instance, index 0
// gives 60 - 600 = -540, index 2 gives 60 and index 4 gives 660. An even count puts kShiftX
// between the two middle columns.
float dayX(int day) {
    return kShiftX + kDayStep * (static_cast<float>(day) - static_cast<float>(App::SIGN_MAX - 1) * 0.5f);
}

// A cinnabar ribbon with the row's name written top to bottom.
void addRibbon(UiKit& kit, engine::GameObject* paper, std::string name, const char* text, float y) {
    engine::Image* ribbon = kit.fill(std::move(name), paper, Palette::cinnabar, {kRibbonX, y}, kRibbonSize);
    kit.fill("edge", &ribbon->gameObject(), Palette::goldDark.withAlpha(0.8f), {},
             {kRibbonSize.x - 14, kRibbonSize.y - 14});
    kit.fill("inner", &ribbon->gameObject(), Palette::cinnabarDark, {},
             {kRibbonSize.x - 22, kRibbonSize.y - 22});
    engine::Text* label = kit.label(&ribbon->gameObject(), {.name = "text",
                                                            .text = text,
                                                            .fontSize = 44,
                                                            .at = {0, 0},
                                                            .box = {60, kRibbonSize.y},
                                                            .color = Palette::goldLight});
    label->lineSpacing = 1.05f;
}

// The video mark: a small cinnabar plaque with a play sign in the tile's top corner.
engine::GameObject* addVideoMark(UiKit& kit, engine::GameObject* tile) {
    // Hangs over the tile's upper left: the centre is at -62, 146 and the plaque is 46 high, so it
    // rises 19 units past the tile's top edge at 150.
    const engine::Vec2 at{-RewardTileLayout::kSize.x * 0.5f + 58.0f, RewardTileLayout::kSize.y * 0.5f - 4.0f};
    engine::Image* mark = kit.fill("img_video", tile, Palette::cinnabar, at, {112, 46});
    engine::Text* text = kit.label(&mark->gameObject(), {.name = "text",
                                                         .text = "▶ 视频",
                                                         .fontSize = 30,
                                                         .at = {0, 1},
                                                         .box = {112, 46},
                                                         .color = Palette::paper});
    text->outline = Palette::cinnabarDark;
    text->outlineWidth = 2.0f;
    return &mark->gameObject();
}

// The mark of a reward taken: the tile washed pale under a slanted cinnabar stamp.
engine::GameObject* addCompleteMark(UiKit& kit, engine::GameObject* tile) {
    // The wash is the root of the whole mark: the stamp and its text hang below it, so switching
    // the returned object on or off takes all of it along.
    engine::Image* wash =
        kit.fill("img_complete", tile, Palette::paper.withAlpha(kCompleteWash), {}, RewardTileLayout::kSize);
    engine::Image* stamp =
        kit.fill("stamp", &wash->gameObject(), Palette::cinnabar.withAlpha(0.9f), {0, 30}, kStampSize);
    // Only the stamp is turned; its inner field and text are its children and tilt with it, while
    // the wash stays square to the tile.
    stamp->gameObject().setLocalRotation(-14.0f);
    kit.fill("inside", &stamp->gameObject(), Palette::paper.withAlpha(0.85f), {},
             {kStampSize.x - 2 * kStampRim, kStampSize.y - 2 * kStampRim});
    kit.label(&stamp->gameObject(), {.name = "text",
                                     .text = "已领取",
                                     .fontSize = 44,
                                     .at = {0, 2},
                                     .box = kStampSize,
                                     .color = Palette::cinnabarDark});
    return &wash->gameObject();
}

// Both rows use this, so a free tile gets a video mark as well. The place numbers the tile over
// both rows; it names the node, becomes sign_index and is what SignTable is asked about.
ImgDaySign* addTile(UiKit& kit, engine::GameObject* paper, int place, engine::Vec2 at) {
    engine::GameObject* tile = kit.node("day" + std::to_string(place), paper, at);
    auto* day = tile->addComponent<ImgDaySign>();
    day->sign_index = place;
    day->img_reward = RewardTileLayout::build(kit, tile, "img_reward", {});
    day->img_video = addVideoMark(kit, tile);
    day->img_complete = addCompleteMark(kit, tile);
    const bool video = SignTable::isVideo(place);
    engine::Button* claim =
        kit.button("btnSign", tile, video ? UiKit::ButtonFace::Gold : UiKit::ButtonFace::Red, "领取",
                   {0, -kClaimDrop}, kClaimSize);
    UiKit::bind(*claim, *day, &ImgDaySign::btnSign);
    day->btn_sign = &claim->gameObject();
    return day;
}

void addDays(UiKit& kit, engine::GameObject* paper, UI_Sign& sign) {
    for (int day = 0; day < App::SIGN_MAX; ++day) {
        const float x = dayX(day);
        engine::Text* name = kit.label(paper, {.name = "title_day" + std::to_string(day),
                                               .text = "第" + std::to_string(day + 1) + "天",
                                               .fontSize = 40,
                                               .at = {x, kDayY},
                                               .box = {260, 56},
                                               .color = Palette::inkSoft});
        name->outline = Palette::paper;
        sign.img_day_sign.push_back(addTile(kit, paper, day, {x, kFreeY}));
    }
    // A second pass, so that the list holds the whole free row before the first video tile. The
    // place counts from SignTable::kFirstVideo while the column comes from day, which puts a day's
    // video reward right under its free one.
    for (int day = 0; day < App::SIGN_MAX; ++day)
        sign.img_day_sign.push_back(addTile(kit, paper, SignTable::kFirstVideo + day, {dayX(day), kVideoY}));
}

}  // namespace

UI_Sign* SignLayout::build(UiKit& kit, engine::GameObject* parent) {
    engine::GameObject* root = kit.node("ui_sign", parent);
    auto* sign = root->addComponent<UI_Sign>();
    kit.backdrop(root);  // the menu's own buttons would show round the way back
    UiKit::veil(*kit.fill("veil", root, UiKit::kVeil, {}, ScreenSize::kCanvas, true));
    UiKit::outlined(kit.label(root, {.name = "title",
                                     .text = "每日签到",
                                     .fontSize = 66,
                                     .at = {0, kTitleY},
                                     .box = {600, 100},
                                     .color = Palette::goldLight}),
                    Palette::ink, 4.0f);
    // Subtracting half the height turns the wanted top edge, kBelowBack, into the centre that
    // panel takes.
    engine::GameObject* paper =
        &kit.panel("panel", root, {0, UiKit::kBelowBack - kPanelSize.y * 0.5f}, kPanelSize)->gameObject();
    addRibbon(kit, paper, "row_free", "每\n日\n签\n到", kFreeY);
    addRibbon(kit, paper, "row_video", "视\n频\n签\n到", kVideoY);
    addDays(kit, paper, *sign);
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, *sign, &UI_Sign::btnClose);
    UiKit::onBack(*root, back);
    return sign;
}

}  // namespace scene
