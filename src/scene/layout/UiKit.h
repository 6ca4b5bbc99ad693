#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Tracked.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/layout/SafeArea.h"
#include "scene/layout/ScreenSize.h"

namespace engine {
class Scene;
}

namespace scene {

class ArtLibrary;

// Makes the widgets of the screens in the game's one look: art images, nine-sliced paper panels and
// buttons, outlined labels. Positions and sizes are canvas units, relative to the parent.
class UiKit {
public:
    enum class ButtonFace { Red, Jade, Gold };
    // The least a fingertip needs, about 7 mm on a phone: a smaller button takes presses this far round it.
    static constexpr float kLeastTouch = 110.0f;
    // Darkens what lies under a dialog.
    static constexpr engine::Color kVeil = engine::Color::hex(0x05070A, 0.62f);
    // Every menu screen's way back: one face, size and place, in the top-left corner of the safe band
    // (on the reference canvas; pinned to the left edge as the canvas widens).
    static constexpr engine::Vec2 kBackSize{240.0f, 100.0f};
    static constexpr engine::Vec2 kBackAt{
        -ScreenSize::kCanvas.x * 0.5f + SafeArea::kSide + kBackSize.x * 0.5f,
        ScreenSize::kCanvas.y * 0.5f - 60.0f};
    // Below this a screen's own panels keep clear of the way back.
    static constexpr float kBelowBack = kBackAt.y - kBackSize.y * 0.5f - 8.0f;

    UiKit(engine::Scene& scene, const ArtLibrary& art) : scene_(scene), art_(art) {}

    const ArtLibrary& art() const { return art_; }

    engine::GameObject* node(std::string name, engine::GameObject* parent, engine::Vec2 at = {});
    // Only for looks: it takes no pointer, so whatever lies under it stays clickable.
    engine::Image* image(std::string name, engine::GameObject* parent, engine::SpritePtr sprite,
                         engine::Vec2 at, engine::Vec2 size);
    // A flat colour; `blocking` makes it take the pointer, so nothing under it can be pressed.
    engine::Image* fill(std::string name, engine::GameObject* parent, engine::Color color, engine::Vec2 at,
                        engine::Vec2 size, bool blocking = false);
    engine::Image* panel(std::string name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size);
    // A modal dialog under `root`: a veil that takes every press, a paper scroll of `size` a little
    // below the centre, and its title with the seal and a cinnabar rule. Returns the paper.
    engine::GameObject* dialog(engine::GameObject* root, engine::Vec2 size, std::string title, int titleSize,
                               engine::Color titleColor);
    // The screen's "btnBack" straight under `root`, where the menu's tests and scripts look for it.
    engine::Button* backButton(engine::GameObject* root);
    // The landscape over the whole canvas, taking every press: nothing of what lies under the screen
    // shows or can be pressed.
    void backdrop(engine::GameObject* root);
    // A label, given field by field so that its place and its box cannot trade places unnoticed:
    // `kit.label(parent, {.name = "title", .text = "...", .fontSize = 48, .at = {0, 120}})`.
    struct LabelDef {
        std::string name;
        std::string text;
        int fontSize = 32;   // canvas units at scale 1
        engine::Vec2 at{};   // its centre, relative to the parent
        engine::Vec2 box{};  // where it wraps and aligns; zero: it never wraps
        engine::Color color = engine::Color::white();
    };
    // It takes no pointer, like an image.
    engine::Text* label(engine::GameObject* parent, LabelDef def);
    // A face with a caption; the object carries the button and its picture.
    engine::Button* button(std::string name, engine::GameObject* parent, ButtonFace face, std::string caption,
                           engine::Vec2 at, engine::Vec2 size);
    // The screens are laid out on the 16:9 reference canvas; these keep a widget where it belongs as
    // the canvas takes the window's width. Each reads the widget's place and size as laid out.
    // A veil or a black cover: over the whole canvas, by as much more as it was made.
    static void veil(engine::Image& image);
    // A full-screen picture: it keeps its aspect and covers the canvas.
    static void cover(engine::Image& image);
    // A bar along the top: as wide as the canvas, as far below its top edge.
    static void topBar(engine::Image& bar);
    // As far in from the nearer side edge (of the band `margin` units in from the edges, and clear of
    // the display's cutouts); with `top`, as far below the top edge too.
    static void pinToSide(engine::GameObject& object, float margin = 0.0f, bool top = false);
    // A whole screen: shrunk uniformly where the canvas is narrower than the reference one.
    static void fitScreen(engine::GameObject& root);
    // `text` with an outline of `edge`, `width` units wide; returns it.
    static engine::Text* outlined(engine::Text* text, engine::Color edge, float width) {
        text->outline = edge;
        text->outlineWidth = width;
        return text;
    }
    // `text`, which shows runs in the pure colours of the game's messages (#FF0000, #00FF00, #FFFF00),
    // set off by a black edge: pure red stands out 4.5:1 from black alone, never from paper or ink.
    // The label's own runs only grow bolder by it.
    static engine::Text* brightRunsEdged(engine::Text* text) {
        return outlined(text, engine::Color::black(), 3.0f);
    }
    // A row of star marks, given field by field like a label.
    struct StarRowDef {
        size_t count = 0;
        engine::Vec2 at{};   // the row's centre, relative to the parent
        float step = 0.0f;   // from one star's centre to the next
        int fontSize = 32;   // of each star
        engine::Vec2 box{};  // each star's box
        engine::Color edge = engine::Color::black();
        float edgeWidth = 2.0f;
        std::string prefix = "img_star";  // the marks are "<prefix>0".., the hollow row "<prefix>_empty"
    };
    // A row of `count` gold star marks under `parent`, centred on `at` and `step` apart, each outlined by
    // `edge`; the marks in order. Under the marks lies a row of hollow stars, shown while any mark is,
    // so that a mark hidden reads as a star not earned.
    std::vector<engine::GameObject*> starRow(engine::GameObject* parent, const StarRowDef& def);
    // The red dot "name" on a button or tile whose screen holds something new or claimable, centred
    // on `at`; the caller shows and hides it.
    engine::GameObject* marker(std::string name, engine::GameObject* parent, engine::Vec2 at);
    engine::Button* iconButton(std::string name, engine::GameObject* parent, engine::SpritePtr icon,
                               engine::Vec2 at, engine::Vec2 size);

    // A Back press (Escape, a phone's back key, a gamepad's B) while `screen` is the top-most open thing
    // presses `button`; without one, back does nothing there and leaves what lies under it alone.
    static void onBack(engine::GameObject& screen, engine::Button* button = nullptr);
    // A Back press while `screen` is the top-most open thing runs `action`.
    static void onBack(engine::GameObject& screen, std::function<void()> action);

    // Clicks call `handler(argument)` on `target` while it lives.
    template <class T>
    static void bind(engine::Button& button, T& target, void (T::*handler)(int), int argument) {
        engine::Ref<T> ref = &target;
        button.argument = argument;
        button.onClick = [ref, handler](int value) {
            if (T* t = ref.get()) (t->*handler)(value);
        };
    }
    template <class T>
    static void bind(engine::Button& button, T& target, void (T::*handler)()) {
        engine::Ref<T> ref = &target;
        button.onClick = [ref, handler](int) {
            if (T* t = ref.get()) (t->*handler)();
        };
    }

private:
    engine::SpritePtr faceOf(ButtonFace face) const;
    // A button's own area: its art's, grown to kLeastTouch where the art is smaller.
    static engine::Vec2 touchArea(engine::Vec2 art) {
        return {art.x < kLeastTouch ? kLeastTouch : art.x, art.y < kLeastTouch ? kLeastTouch : art.y};
    }

    engine::Scene& scene_;
    const ArtLibrary& art_;
};

}  // namespace scene
