/*
 * Builds the draw screen's object tree under a given parent and wires it to its UI_Chou component.
 * The root and the component come first, because the helpers bind buttons to the component and
 * store in it the texts that change later. addCard returns the card that then serves as parent for
 * its counter strip and draw buttons, so a card has to exist before addCounter, addDraw or
 * addCoinDraw can run. Positions are offsets from the parent's centre, with y growing upwards.
 */
#include "scene/layout/ChouLayout.h"

#include <string>

#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/UiKit.h"
#include "screens/UI_Chou.h"

namespace scene {

namespace {

constexpr engine::Vec2 kPanelSize{1560.0f, 900.0f};
// The cards stand this far to either side of the middle: at 660 wide, the right one spans 30 to
// 690, which leaves 60 between the two and 90 to the paper's edge at 780.
constexpr float kCardX = 360.0f;
constexpr float kCardY = -20.0f;
constexpr engine::Vec2 kCardSize{660.0f, 540.0f};
constexpr float kFrame = 6.0f;
constexpr engine::Vec2 kButtonSize{280.0f, 104.0f};
// Within a card the button covers -242 to -138, between the card's lower edge at -270 and the
// counter strip, which ends at -127. A taller button or a lower strip would make them overlap.
constexpr float kButtonY = -190.0f;
constexpr float kMoneyX = 640.0f;  // the middle of the coin and its count

// Index 1 gives "btnChou(1)": the object's name spells out the handler and the argument that
// addDraw binds to it.
std::string buttonName(int index) {
    return "btnChou(" + std::to_string(index) + ")";
}

// A framed card like the reward tiles: the kind's name, its odds and its manual, the premium one in a
// halo.
engine::GameObject* addCard(UiKit& kit, engine::GameObject* paper, const char* name, float x,
                            const char* title, const char* odds, engine::SpritePtr manual,
                            engine::Color accent, bool haloed) {
    engine::Image* frame = kit.fill(name, paper, Palette::goldDark, {x, kCardY}, kCardSize);
    engine::GameObject* card = &frame->gameObject();
    kit.fill("back", card, Palette::paperDark, {}, {kCardSize.x - 2 * kFrame, kCardSize.y - 2 * kFrame});
    // The centre of the heading band: 270 - 6 - 42 = 222. The 42 is half the band's height of 84,
    // so the band reaches 264 and meets the frame's inner edge; change the two together.
    const float top = kCardSize.y * 0.5f - kFrame - 42.0f;
    kit.fill("band", card, accent, {0, top}, {kCardSize.x - 2 * kFrame, 84});
    engine::Text* heading = kit.label(card, {.name = "title",
                                             .text = title,
                                             .fontSize = 52,
                                             .at = {0, top + 2},
                                             .box = {600, 80},
                                             .color = Palette::paper});
    heading->outline = Palette::ink.withAlpha(0.85f);
    heading->outlineWidth = 3.0f;
    kit.label(card, {.name = "odds",
                     .text = odds,
                     .fontSize = 34,
                     .at = {0, top - 74.0f},
                     .box = {600, 50},
                     .color = Palette::inkSoft});
    // Added before the manual so that it lies behind. Both are centred at 35, and 260 against 185
    // lets the glow show about 37 units on each side.
    if (haloed) kit.image("halo", card, kit.art().rewardHalo, {0, 35}, {260, 260})->color.a = 0.9f;
    kit.image("manual", card, std::move(manual), {0, 35}, {185, 185});
    return card;
}

// On a dark strip, where the green and yellow of the guaranteed stars stand out.
engine::Text* addCounter(UiKit& kit, engine::GameObject* card, const char* name) {
    engine::GameObject* strip =
        &kit.fill("strip", card, Palette::inkSoft.withAlpha(0.85f), {0, -95}, {kCardSize.x - 2 * kFrame, 64})
             ->gameObject();
    // The text starts empty and is returned so that build can store it in the screen's field for
    // this card.
    engine::Text* counter = kit.label(
        strip,
        {.name = name, .text = "", .fontSize = 36, .at = {}, .box = {620, 56}, .color = Palette::paper});
    counter->outline = Palette::ink;
    return counter;
}

engine::Button* addDraw(UiKit& kit, engine::GameObject* card, UI_Chou& screen, int index,
                        UiKit::ButtonFace face, std::string caption, float x) {
    engine::Button* button =
        kit.button(buttonName(index), card, face, std::move(caption), {x, kButtonY}, kButtonSize);
    // The draw buttons share one handler, which tells them apart by the bound index, so the index
    // has to be one of the UI_Chou::Draw values.
    UiKit::bind(*button, screen, &UI_Chou::btnChou, index);
    return button;
}

// The coin button shows its price beside a coin.
void addCoinDraw(UiKit& kit, engine::GameObject* card, UI_Chou& screen, float x) {
    engine::Button* pay = addDraw(kit, card, screen, UI_Chou::Draw::kCoins, UiKit::ButtonFace::Gold,
                                  std::to_string(UI_Chou::kPrice), x);
    // The coin's centre is -140 + 58 = -82, so it covers -113 to -51. The caption below is moved
    // 28 to the right to leave it that room.
    kit.image("coin", &pay->gameObject(), kit.art().coin, {-kButtonSize.x * 0.5f + 58.0f, 4}, {62, 62});
    // The caption is found by its object name. If the button has no child of that name, the price
    // keeps the look and place the kit gave it.
    if (engine::GameObject* caption = pay->gameObject().findChild("caption")) {
        caption->setLocalPosition({28, 4});
        if (auto* text = caption->getComponent<engine::Text>()) text->color = Palette::woodDark;
        if (auto* text = caption->getComponent<engine::Text>()) text->outline = Palette::goldLight;
    }
}

// The coins at hand across from the way back, as the menu shows them.
void addMoney(UiKit& kit, engine::GameObject* root, UI_Chou& screen) {
    const float y = UiKit::kBackAt.y;
    // The coin and the count are pinned one by one with the same arguments; changing just one of
    // the calls could part them.
    UiKit::pinToSide(kit.image("coin", root, kit.art().coin, {kMoneyX - 110.0f, y}, {84, 84})->gameObject(),
                     SafeArea::kSide, true);
    engine::Text* money = kit.label(root, {.name = "txt_chou_money",
                                           .text = "0",
                                           .fontSize = 56,
                                           .at = {kMoneyX + 80.0f, y},
                                           .box = {300, 90},
                                           .color = Palette::gold});
    UiKit::pinToSide(money->gameObject(), SafeArea::kSide, true);
    // The box begins at 720 - 150 = 570, next to the coin's right edge at 572. Left alignment
    // keeps the number beside the coin however many digits it has.
    money->alignment = engine::Text::Alignment::Left;
    money->outline = Palette::ink;
    screen.txt_money = money;
}

}  // namespace

UI_Chou* ChouLayout::build(UiKit& kit, engine::GameObject* parent) {
    engine::GameObject* root = kit.node("ui_chou", parent);
    auto* screen = root->addComponent<UI_Chou>();
    kit.backdrop(root);
    engine::GameObject* paper = kit.dialog(root, kPanelSize, "藏经阁", 66, Palette::ink);
    // The position is that of the paper's centre, so half its height, 450, is subtracted to hang
    // its top edge at kBelowBack whatever the panel's height.
    paper->setLocalPosition({0, UiKit::kBelowBack - kPanelSize.y * 0.5f});
    const ArtLibrary& art = kit.art();

    engine::GameObject* ordinary = addCard(kit, paper, "chou0", -kCardX, "普通抽取", "可得1~3星武学",
                                           art.chouManual, Palette::jade, false);
    screen->txt_chou_num0 = addCounter(kit, ordinary, "txt_chou_num0");
    // Two buttons 280 wide at -150 and 150 leave 20 between them. The premium card has a single
    // button and centres it.
    addCoinDraw(kit, ordinary, *screen, -150.0f);
    addDraw(kit, ordinary, *screen, UI_Chou::Draw::kVideo, UiKit::ButtonFace::Jade, "看视频", 150.0f);

    engine::GameObject* premium = addCard(kit, paper, "chou1", kCardX, "高级抽取", "可得2~4星武学",
                                          art.chouManualPremium, Palette::cinnabar, true);
    screen->txt_chou_num1 = addCounter(kit, premium, "txt_chou_num1");
    addDraw(kit, premium, *screen, UI_Chou::Draw::kPremiumVideo, UiKit::ButtonFace::Red, "看视频", 0.0f);

    addMoney(kit, root, *screen);
    engine::Button* back = kit.backButton(root);
    UiKit::bind(*back, *screen, &UI_Chou::btnClose);
    UiKit::onBack(*root, back);
    return screen;
}

}  // namespace scene
