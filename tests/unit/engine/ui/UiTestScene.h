/*
 * Shared fixture for the UI tests: it builds widgets under a canvas, feeds pointer input to the
 * scene and runs frames. Helpers that add a button route its clicks into one list, which tests
 * compare with the arguments they expect. Input has to be written between beginFrame and frame,
 * and press, moveTo and release keep that order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"

// A loaded scene with one screen canvas, and pointer input fed frame by frame as the platform does.
class UiTestScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        canvas = scene.createObject("canvas");
        canvas->addComponent<engine::Canvas>();
        scene.load();
    }

    // A null parent means the fixture's canvas. The position is local to the parent, so a parent's
    // own position and scale also apply.
    engine::Image* addImage(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                            engine::Vec2 size) {
        engine::GameObject* o = scene.createObject(name, parent ? parent : canvas);
        o->setLocalPosition(at);
        auto* image = o->addComponent<engine::Image>();
        image->size = size;
        return image;
    }

    // A button on an image; each click appends its argument to `clicks`.
    engine::Button* addButton(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                              engine::Vec2 size, int argument) {
        // The button goes on the same object as the image, which then serves as its graphic and
        // takes the state tint.
        auto* button = addImage(name, parent, at, size)->gameObject().addComponent<engine::Button>();
        button->argument = argument;
        button->onClick = [this](int arg) { clicks.push_back(arg); };
        return button;
    }

    void frame() { scene.frame(kFrame); }
    void press(engine::Vec2 at) {
        scene.input().beginFrame();
        scene.input().pointerDown(at);
        frame();
    }
    void moveTo(engine::Vec2 at) {
        scene.input().beginFrame();
        scene.input().pointerMove(at);
        frame();
    }
    void release(engine::Vec2 at) {
        scene.input().beginFrame();
        scene.input().pointerUp(at);
        frame();
    }
    // Takes two frames, one for the press and one for the release.
    void tap(engine::Vec2 at) {
        press(at);
        release(at);
    }
    void clickCentreOf(const engine::GameObject& o) { tap(engine::UiEventSystem::canvasCenterOf(o)); }
    // Asks what lies under a point without feeding input or running a frame, so property changes
    // can be checked straight away.
    engine::GameObject* hit(engine::Vec2 at) { return engine::UiEventSystem::hitTest(scene, at); }

    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    // Arguments of the clicks in the order they fired; tests clear it between steps.
    std::vector<int> clicks;
};
