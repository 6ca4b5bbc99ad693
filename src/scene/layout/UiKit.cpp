/*
 * Makes the widgets that the layouts are put together from, most of them layered on a simpler one:
 * node creates and places an object, image adds a picture that ignores presses, and fill, panel
 * and the buttons start from image and change what they need. Positions and sizes are given for
 * the reference canvas. veil, cover, topBar and pinToSide then record in a CanvasAnchor how an
 * object relates to that canvas, reading its size or position at that moment, so they must run
 * after it has been placed and sized.
 */
#include "scene/layout/UiKit.h"

#include <utility>

#include "engine/Scene.h"
#include "engine/ui/BackAction.h"
#include "engine/ui/CanvasAnchor.h"
#include "engine/ui/ShownWithAny.h"
#include "scene/ArtLibrary.h"
#include "scene/art/Palette.h"
#include "scene/layout/ScreenSize.h"

namespace scene {

namespace {

constexpr float kCaptionShare = 0.42f;            // caption height over button height
constexpr engine::Vec2 kCaptionLift{0.0f, 4.0f};  // the faces' bevel sits low, so the caption sits high
constexpr int kMarkerFont = 52;
constexpr engine::Vec2 kMarkerBox{60.0f, 60.0f};
constexpr float kMarkerEdge = 4.0f;
constexpr float kHollowAlpha = 0.8f;

engine::Image::Border uniform(float pixels) {
    return {pixels, pixels, pixels, pixels};
}

}  // namespace

engine::GameObject* UiKit::node(std::string name, engine::GameObject* parent, engine::Vec2 at) {
    engine::GameObject* o = scene_.createObject(std::move(name), parent);
    o->setLocalPosition(at);
    return o;
}

engine::Image* UiKit::image(std::string name, engine::GameObject* parent, engine::SpritePtr sprite,
                            engine::Vec2 at, engine::Vec2 size) {
    auto* img = node(std::move(name), parent, at)->addComponent<engine::Image>();
    img->sprite = std::move(sprite);
    img->size = size;
    img->raycastTarget = false;
    return img;
}

engine::Image* UiKit::fill(std::string name, engine::GameObject* parent, engine::Color color, engine::Vec2 at,
                           engine::Vec2 size, bool blocking) {
    engine::Image* img = image(std::move(name), parent, nullptr, at, size);
    img->color = color;
    img->raycastTarget = blocking;
    return img;
}

engine::Image* UiKit::panel(std::string name, engine::GameObject* parent, engine::Vec2 at,
                            engine::Vec2 size) {
    engine::Image* img = image(std::move(name), parent, art_.panelScroll, at, size);
    img->border = uniform(art_.panelBorder);
    img->raycastTarget = true;  // a panel swallows presses that miss its buttons
    return img;
}

// Returns the paper, not the root, so callers place their parts from the paper's centre. The
// heading is measured down from the top edge: on a paper 680 high the top is 340, the title sits
// at 235 and the rule at 180, and content belongs below that.
engine::GameObject* UiKit::dialog(engine::GameObject* root, engine::Vec2 size, std::string title,
                                  int titleSize, engine::Color titleColor) {
    veil(*fill("veil", root, kVeil, {}, ScreenSize::kCanvas, true));
    engine::GameObject* paper = &panel("panel", root, {0, -10}, size)->gameObject();
    const float top = size.y * 0.5f;
    label(paper, {.name = "title",
                  .text = std::move(title),
                  .fontSize = titleSize,
                  .at = {0, top - 105.0f},
                  .box = {size.x - 300.0f, 96},
                  .color = titleColor});
    image("seal", paper, art_.seal, {size.x * 0.5f - 140.0f, top - 110.0f}, {96, 96});
    fill("rule", paper, Palette::cinnabar.withAlpha(0.55f), {0, top - 160.0f}, {size.x - 280.0f, 4});
    return paper;
}

engine::Button* UiKit::backButton(engine::GameObject* root) {
    engine::Button* back = button("btnBack", root, ButtonFace::Jade, "返回", kBackAt, kBackSize);
    // The side is picked from the sign of the x that kBackAt gave, so the button must be placed
    // before this.
    pinToSide(back->gameObject(), SafeArea::kSide, true);
    return back;
}

void UiKit::backdrop(engine::GameObject* root) {
    engine::Image* picture = image("backdrop", root, art_.coverBackground, {}, ScreenSize::kCanvas);
    // image lets presses through; this picture has to stop them from reaching what lies behind.
    picture->raycastTarget = true;
    cover(*picture);
}

engine::Text* UiKit::label(engine::GameObject* parent, LabelDef def) {
    auto* t = node(std::move(def.name), parent, def.at)->addComponent<engine::Text>();
    t->text = std::move(def.text);
    t->fontSize = def.fontSize;
    t->size = def.box;
    t->color = def.color;
    t->raycastTarget = false;
    return t;
}

engine::Button* UiKit::button(std::string name, engine::GameObject* parent, ButtonFace face,
                              std::string caption, engine::Vec2 at, engine::Vec2 size) {
    engine::Image* img = image(std::move(name), parent, faceOf(face), at, size);
    img->border = uniform(art_.buttonBorder);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<engine::Button>();
    b->targetGraphic = img;
    // The touch area is worked out from the drawn size and kept on the Button; the image still
    // draws at the size asked for.
    b->size = touchArea(size);
    // Cut to a whole number: a button 112 high gets 47, one 78 high gets 32.
    const int fontSize = static_cast<int>(size.y * kCaptionShare);
    engine::Text* text = label(&img->gameObject(), {.name = "caption",
                                                    .text = std::move(caption),
                                                    .fontSize = fontSize,
                                                    .at = kCaptionLift,
                                                    .box = size,
                                                    .color = Palette::paper});
    text->outline = Palette::ink.withAlpha(0.85f);
    text->outlineWidth = 3.0f;
    return b;
}

engine::Button* UiKit::iconButton(std::string name, engine::GameObject* parent, engine::SpritePtr icon,
                                  engine::Vec2 at, engine::Vec2 size) {
    engine::Image* img = image(std::move(name), parent, std::move(icon), at, size);
    img->raycastTarget = true;
    auto* b = img->gameObject().addComponent<engine::Button>();
    b->targetGraphic = img;
    b->size = touchArea(size);
    return b;
}

engine::SpritePtr UiKit::faceOf(ButtonFace face) const {
    switch (face) {
        case ButtonFace::Jade:
            return art_.buttonJade;
        case ButtonFace::Gold:
            return art_.buttonGold;
        // Red leaves the switch for the return below, which also gives a value outside the enum a
        // face.
        case ButtonFace::Red:
            break;
    }
    return art_.buttonRed;
}

namespace {

// Finds the object's anchor or adds one, so using several helpers on an object does not pile up
// anchors. Fields that two helpers share, such as pinTop, keep the last value written.
engine::CanvasAnchor& anchorOf(engine::GameObject& object) {
    auto* anchor = object.getComponent<engine::CanvasAnchor>();
    return anchor ? *anchor : *object.addComponent<engine::CanvasAnchor>();
}

}  // namespace

void UiKit::veil(engine::Image& image) {
    engine::CanvasAnchor& anchor = anchorOf(image.gameObject());
    anchor.span = true;
    // What the image has beyond the reference size is kept as extra: exactly kCanvas gives 0, and
    // 40 units wider gives 40.
    anchor.spanExtra = image.size.x - ScreenSize::kCanvas.x;
    anchor.spanHeight = true;
    anchor.spanExtraHeight = image.size.y - ScreenSize::kCanvas.y;
}

void UiKit::cover(engine::Image& image) {
    anchorOf(image.gameObject()).cover = image.size;
}

void UiKit::topBar(engine::Image& bar) {
    engine::CanvasAnchor& anchor = anchorOf(bar.gameObject());
    anchor.span = true;
    anchor.spanExtra = bar.size.x - ScreenSize::kCanvas.x;
    anchor.pinTop = true;
    // Distance from the canvas's top edge down to the bar's own position. localPosition is
    // relative to the parent, so this holds only when the parent sits at the canvas's centre.
    anchor.topInset = ScreenSize::kCanvas.y * 0.5f - bar.gameObject().localPosition().y;
}

// Chooses the side from the sign of x, with 0 counting as right, and stores the distance from the
// line that lies margin in from that side. If the canvas were 1920 wide and margin 64, that line
// would be 896 from the centre, and an object at -800 or 800 would get an inset of 96. Nearer the
// edge than margin, the inset turns negative.
void UiKit::pinToSide(engine::GameObject& object, float margin, bool top) {
    using Edge = engine::CanvasAnchor::Edge;
    engine::CanvasAnchor& anchor = anchorOf(object);
    const engine::Vec3 at = object.localPosition();
    const float half = ScreenSize::kCanvas.x * 0.5f - margin;
    anchor.edge = at.x < 0.0f ? Edge::Left : Edge::Right;
    anchor.inset = at.x < 0.0f ? at.x + half : half - at.x;
    anchor.margin = margin;
    anchor.pinTop = top;
    anchor.topInset = ScreenSize::kCanvas.y * 0.5f - at.y;
}

void UiKit::fitScreen(engine::GameObject& root) {
    anchorOf(root).fitWidth = ScreenSize::kCanvas.x;
}

engine::GameObject* UiKit::marker(std::string name, engine::GameObject* parent, engine::Vec2 at) {
    engine::Text* dot = label(parent, {.name = std::move(name),
                                       .text = "●",
                                       .fontSize = kMarkerFont,
                                       .at = at,
                                       .box = kMarkerBox,
                                       .color = Palette::alert});
    return &outlined(dot, Palette::paper, kMarkerEdge)->gameObject();
}

void UiKit::onBack(engine::GameObject& screen, engine::Button* button) {
    // Adds a new BackAction at every call, unlike anchorOf, which reuses what is there.
    screen.addComponent<engine::BackAction>()->button = button;
}

void UiKit::onBack(engine::GameObject& screen, std::function<void()> action) {
    screen.addComponent<engine::BackAction>()->action = std::move(action);
}

// Returns the filled stars only, in order of index; their hollow twins are handed to ShownWithAny.
// With a count of 0 both loops are skipped and the list is empty, though the holder node is still
// made.
std::vector<engine::GameObject*> UiKit::starRow(engine::GameObject* parent, const StarRowDef& def) {
    std::vector<engine::GameObject*> stars;
    // Centres the row on def.at.x: four stars 60 apart around 0 stand at -90, -30, 30 and 90.
    const float first = def.at.x - def.step * static_cast<float>(def.count - 1) * 0.5f;
    auto place = [&](size_t i) { return engine::Vec2{first + def.step * static_cast<float>(i), def.at.y}; };
    engine::GameObject* hollow = node(def.prefix + "_empty", parent);
    auto* shown = hollow->addComponent<engine::ShownWithAny>();
    for (size_t i = 0; i < def.count; ++i) {
        engine::Text* empty = label(hollow, {.name = "empty" + std::to_string(i),
                                             .text = "☆",
                                             .fontSize = def.fontSize,
                                             .at = place(i),
                                             .box = def.box,
                                             .color = Palette::gold.withAlpha(kHollowAlpha)});
        // The outlines start switched off, while their holder, which carries the ShownWithAny, is
        // left active.
        outlined(empty, def.edge, def.edgeWidth)->gameObject().setActive(false);
        shown->parts.push_back(&empty->gameObject());
    }
    // place gives the same spot as for the outline of that index, so a filled star and its hollow
    // one coincide.
    for (size_t i = 0; i < def.count; ++i) {
        engine::Text* star = label(parent, {.name = def.prefix + std::to_string(i),
                                            .text = "★",
                                            .fontSize = def.fontSize,
                                            .at = place(i),
                                            .box = def.box,
                                            .color = Palette::gold});
        stars.push_back(&outlined(star, def.edge, def.edgeWidth)->gameObject());
        shown->watched.push_back(stars.back());
    }
    return stars;
}

}  // namespace scene
