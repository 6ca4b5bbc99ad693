/*
 * Checks which open screen answers a back press, and when a press is swallowed without effect.
 * Each test builds screens whose BackAction points at a button with its own number, feeds a key or
 * pad button into the scene's input and runs a frame. The fixture's `clicks` then lists the
 * numbers of the buttons pressed, in order. It is not reset between presses, so expectations
 * within a test build on the earlier ones.
 */
#include <gtest/gtest.h>

#include "engine/ui/BackAction.h"
#include "engine/ui/CanvasGroup.h"
#include "unit/engine/ui/UiTestScene.h"

namespace {

class BackActionTest : public UiTestScene {
protected:
    // A screen under `parent` whose back presses a button of its own that records `argument`.
    engine::GameObject* addScreen(const std::string& name, engine::GameObject* parent, int argument) {
        engine::GameObject* screen = scene.createObject(name, parent);
        engine::Button* close = addButton(name + "_close", screen, {}, {100, 100}, argument);
        screen->addComponent<engine::BackAction>()->button = close;
        return screen;
    }

    // Sends one complete press. beginFrame() comes first so that earlier presses no longer count
    // as new, and the key is let go only after the frame has seen it. Without the release, the
    // next call would be a held key, not a press.
    void pressBack(engine::Key key = engine::Key::Escape) {
        scene.input().beginFrame();
        scene.input().keyDown(key);
        frame();
        scene.input().keyUp(key);
    }
};

TEST_F(BackActionTest, TheTopMostOpenScreenTakesTheBackPressAndOnlyIt) {
    engine::GameObject* menu = addScreen("menu", canvas, 1);
    engine::GameObject* stages = addScreen("stages", menu, 2);
    // Screens are nested here and all stay active, so every one of them could answer and the order
    // in the tree has to decide.
    engine::GameObject* panel = addScreen("panel", stages, 3);
    engine::GameObject* notice = addScreen("notice", canvas, 4);
    notice->setActive(false);

    pressBack();
    EXPECT_EQ(clicks, std::vector<int>{3});  // the panel lies over the stages, which lie over the menu
    panel->setActive(false);
    pressBack();
    notice->setActive(true);
    pressBack();
    EXPECT_EQ(clicks, (std::vector<int>{3, 2, 4}));  // later in the tree is on top
    // Another key is no back press, so the list stays as it was.
    pressBack(engine::Key::Space);
    EXPECT_EQ(clicks, (std::vector<int>{3, 2, 4}));
}

TEST_F(BackActionTest, AHigherCanvasWinsAndADisabledCanvasOrActionCountsForNothing) {
    engine::GameObject* hud = scene.createObject("hud");
    auto* hudCanvas = hud->addComponent<engine::Canvas>();
    hudCanvas->sortingOrder = -10;  // below the screens, though later in the tree
    addScreen("pause_button", hud, 1);
    engine::GameObject* dialog = addScreen("dialog", canvas, 2);

    pressBack();
    EXPECT_EQ(clicks, std::vector<int>{2});
    // A disabled action is passed over and the press reaches the canvas below, unlike an enabled
    // action whose button can't be pressed.
    dialog->getComponent<engine::BackAction>()->setEnabled(false);
    pressBack();
    EXPECT_EQ(clicks, (std::vector<int>{2, 1}));
    hudCanvas->setEnabled(false);
    pressBack();
    EXPECT_EQ(clicks, (std::vector<int>{2, 1}));
}

// Three obstacles are tried in turn, each undone before the next, so that one alone has to hold
// the press. The menu beneath stays ready to answer throughout and would record 1 if a press got
// through.
TEST_F(BackActionTest, AnActionWithoutAButtonOrWithAHiddenOrLockedOneHoldsThePressBack) {
    addScreen("menu", canvas, 1);
    engine::GameObject* end = addScreen("end", canvas, 2);
    auto* back = end->getComponent<engine::BackAction>();
    engine::Button* ok = back->button.get();

    ok->gameObject().setActive(false);
    pressBack();
    ok->gameObject().setActive(true);
    // The group sits on the screen and locks the button through its parent.
    auto* group = end->addComponent<engine::CanvasGroup>();
    group->interactable = false;
    pressBack();
    group->interactable = true;
    back->button = nullptr;
    pressBack();
    EXPECT_TRUE(clicks.empty());  // never the menu under it
}

TEST_F(BackActionTest, EscapeAndTheGamepadsBAndBackAreOneBackPressAndHeldKeysPressOnce) {
    addScreen("dialog", canvas, 7);
    pressBack();
    // B and Back add a 7 each to the one from Escape, while A adds none: three in total.
    for (engine::PadButton button : {engine::PadButton::B, engine::PadButton::Back, engine::PadButton::A}) {
        scene.input().beginFrame();
        scene.input().padButtonDown(button);
        frame();
        // A new input frame without a release: the button is now down but no longer newly pressed.
        scene.input().beginFrame();
        frame();  // still held: no second press
        scene.input().padButtonUp(button);
    }
    EXPECT_EQ(clicks, (std::vector<int>{7, 7, 7}));
}

}  // namespace
