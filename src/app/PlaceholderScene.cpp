/*
 * Builds a small playable scene entirely from code: three pictures are painted into one atlas,
 * then a camera, a ground and a hero are placed in the world, and a canvas gets a joystick, two
 * labels and a button. Control runs along two paths: the joystick drives PlaceholderHero, which
 * moves the hero object, and the button's handler counts presses and rewrites the counter label.
 * Objects are made before those that refer to them, so the order of the blocks matters.
 */
#include "app/PlaceholderScene.h"

#include <memory>
#include <string>

#include "app/PlaceholderHero.h"
#include "engine/Scene.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Shape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::Paint;
using engine::Painter;
using engine::Rect;
using engine::Shape;
using engine::Vec2;

constexpr Color kInk = Color::hex(0x1B1B22);
constexpr Color kJade = Color::hex(0x2F7D6D);
constexpr Color kCinnabar = Color::hex(0xB8322A);
constexpr Color kGold = Color::hex(0xE8C36A);
constexpr Color kPaper = Color::hex(0xF1E6CC);

// The layout is mostly in fractions of the picture's size, while the spots' radii and the border
// are in fixed pixels.
void paintGround(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.fill(Shape::rect({0, 0, w, h}), Paint::radial({w / 2, h / 2}, w * 0.7f, Color::hex(0x6E8F5A), Color::hex(0x2E4630)));
    for (int i = 0; i < 9; ++i) {
        // Spots step right by a tenth of the width and down by 0.07 of the height, starting again
        // at the top after five. At 640 by 360 the fifth (i = 4) is at 320, 172.8 and the sixth
        // back at y 72.
        float x = w * (0.1f + 0.1f * static_cast<float>(i)), y = h * (0.2f + 0.07f * static_cast<float>(i % 5));
        p.fill(Shape::ellipse({x, y}, {60, 22}), Color::hex(0x24381F, 0.35f));
    }
    p.stroke(Shape::roundedRect({24, 24, w - 48, h - 48}, 40), 10, Color::hex(0x1F2E1A, 0.6f));
}

// Coordinates are fixed for a 128 by 128 picture with y growing downward, so another size needs
// new numbers. Shapes are painted from back to front: the shadow first, the blade last.
void paintHero(Painter& p) {
    p.shadow(Shape::ellipse({64, 118}, {40, 10}), {0, 0}, 6, Color::hex(0x000000, 0.45f));
    p.fill(Shape::polygon({{34, 112}, {94, 112}, {80, 52}, {48, 52}}), Paint::linear({0, 52}, {0, 112}, kJade, Color::hex(0x1C4B42)));
    p.fill(Shape::rect({46, 70, 36, 8}), kCinnabar);
    p.fill(Shape::circle({64, 38}, 20), Color::hex(0xF0C9A0));
    p.fill(Shape::ellipse({64, 22}, {22, 10}), kInk);
    // The gold goes under a slightly thinner pale blade, so it shows as a rim.
    p.stroke(Shape::segment({92, 100}, {118, 30}, 5), 1, kGold);
    p.fill(Shape::segment({92, 100}, {118, 30}, 4), Color::hex(0xDDE6EE));
}

// The face stops short of the bottom edge to leave room for the shadow: at height 130 it spans y 4
// to 118, leaving 12 below.
void paintButton(Painter& p) {
    float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    p.shadow(Shape::roundedRect({8, 10, w - 16, h - 16}, 26), {0, 6}, 8, Color::hex(0x000000, 0.5f));
    p.fill(Shape::roundedRect({6, 4, w - 12, h - 16}, 26), Paint::linear({0, 0}, {0, h}, Color::hex(0xD2473B), Color::hex(0x8E241E)));
    p.stroke(Shape::roundedRect({12, 10, w - 24, h - 28}, 20), 3, kGold);
}

engine::GameObject* addCanvas(engine::Scene& scene) {
    engine::GameObject* canvas = scene.createObject("ui_placeholder");
    canvas->addComponent<engine::Canvas>();
    return canvas;
}

// The text box is sized from the font, so 72 gives a height of 115.2. The label is no raycast
// target, so it does not take presses meant for the button it lies on.
engine::Text* addLabel(engine::Scene& scene, engine::GameObject* parent, std::string name, std::string text,
                       int size, Vec2 at, Color color) {
    engine::GameObject* o = scene.createObject(std::move(name), parent);
    o->setLocalPosition(at);
    auto* label = o->addComponent<engine::Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->color = color;
    label->size = {1400, static_cast<float>(size) * 1.6f};
    label->raycastTarget = false;
    label->outline = kInk;
    return label;
}

}  // namespace

void buildPlaceholderScene(engine::Scene& scene) {
    auto atlas = std::make_shared<engine::TextureAtlas>(1024, 1024, "placeholder");
    auto ground = atlas->paint(640, 360, "ground", paintGround);
    auto hero = atlas->paint(128, 128, "hero", paintHero);
    auto buttonArt = atlas->paint(360, 130, "button", paintButton);

    engine::GameObject* cameraObject = scene.createObject("main_camera");
    auto* camera = cameraObject->addComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->backgroundColor = Color::hex(0x101418);

    engine::GameObject* groundObject = scene.createObject("ground");
    auto* groundSprite = groundObject->addComponent<engine::SpriteRenderer>();
    groundSprite->sprite = ground;
    // Keeps the painted picture's shape: 10 * 640 / 360 is about 17.8.
    groundSprite->size = Vec2{17.8f, 10.0f};
    groundSprite->sortingOrder = -10;

    engine::GameObject* heroObject = scene.createObject("hero");
    auto* heroSprite = heroObject->addComponent<engine::SpriteRenderer>();
    heroSprite->sprite = hero;
    heroSprite->size = Vec2{1.6f, 1.6f};

    engine::GameObject* canvas = addCanvas(scene);
    engine::GameObject* stick = scene.createObject("joystick", canvas);
    auto* joystick = stick->addComponent<engine::VirtualJoystick>();
    joystick->size = {1920, 1080};
    joystick->idleAlpha = 0.0f;

    // Added once the joystick and the sprite exist, as it needs both: without a joystick its step
    // returns at once, and without a body the hero would walk but not turn.
    auto* walker = heroObject->addComponent<PlaceholderHero>();
    walker->joystick = joystick;
    walker->body = heroSprite;

    addLabel(scene, canvas, "title", "武侠 · <color=#E8C36A>江湖</color>", 72, {0, 440}, kPaper);
    engine::Text* counter = addLabel(scene, canvas, "count_label", "尚未点击", 40, {0, -300}, kPaper);

    engine::GameObject* buttonObject = scene.createObject("btnPress(1)", canvas);
    buttonObject->setLocalPosition({0, -420, 0});
    auto* image = buttonObject->addComponent<engine::Image>();
    image->sprite = buttonArt;
    image->size = {360, 130};
    auto* button = buttonObject->addComponent<engine::Button>();
    button->targetGraphic = image;
    // The handler keeps a Ref, not the raw pointer, so it can find out that the label is gone. The
    // count is shared, so copies of the handler add to the same number.
    engine::Ref<engine::Text> counterRef = counter;
    auto clicks = std::make_shared<int>(0);
    // The step the handler adds, so a press counts as one.
    button->argument = 1;
    button->onClick = [counterRef, clicks](int step) {
        *clicks += step;
        engine::Text* label = counterRef.get();
        // The press is already counted by now; without a label there is just nothing to show it
        // on.
        if (!label) return;
        label->text = "已点击 " + std::to_string(*clicks) + " 次";
    };
    // A child of the button, so it moves with it. It is raised by 6 because the painted face sits
    // above the picture's middle: its centre is at y 61 of 130, not 65.
    addLabel(scene, buttonObject, "label", "出招", 48, {0, 6}, kPaper);
}

}  // namespace app
