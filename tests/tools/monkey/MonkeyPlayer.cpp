/*
 * Makes up one random script command at a time and lets a script runner carry it out over as many
 * frames as it takes. play is called once a frame: when the runner is finished it gets a command
 * from nextAction, loads it into a fresh runner and logs it, and in the same frame lets the runner
 * act. All random choices draw from the one generator random_, so an extra draw anywhere shifts
 * every later choice of a seeded run.
 */
#include "MonkeyPlayer.h"

#include <array>
#include <vector>

#include "battle/UI_Game.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/render/CanvasShape.h"
#include "engine/ui/Button.h"

namespace {

// Points have their origin at the centre of the canvas, so each axis runs from minus half to plus
// half of its size.
constexpr float kHalfWidth = engine::CanvasShape::kReferenceWidth / 2;
constexpr float kHalfHeight = engine::CanvasShape::kHeight / 2;
// F5 reloads the tables in a --debug run, in the middle of whatever is going on.
constexpr std::array<const char*, 14> kKeys = {
    "W", "A", "S", "D", "Up", "Down", "Left", "Right", "Space", "Enter", "Escape", "Backspace", "F5", "F11"};

// A name the script can carry: one word, and the path leads back to this very object.
bool nameable(const engine::Scene& scene, const engine::GameObject& object, const std::string& path) {
    // If two objects share a path, find can return only one of them, and the comparison drops the
    // other.
    return !path.empty() && path.find_first_of(" \t") == std::string::npos && scene.find(path) == &object;
}

std::string point(float x, float y) {
    return std::to_string(x) + " " + std::to_string(y);
}

}  // namespace

float MonkeyPlayer::uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random_);
}

int MonkeyPlayer::between(int low, int high) {
    // Both ends are included, so callers that pick an index pass size - 1, and high must not be
    // below low.
    return std::uniform_int_distribution<int>(low, high)(random_);
}

std::string MonkeyPlayer::clickSomething(engine::Scene& scene) {
    std::vector<engine::Button*> buttons;
    scene.root().getComponentsInChildren(buttons, false);
    std::vector<std::string> paths;
    for (engine::Button* button : buttons) {
        if (!button->isActiveAndEnabled() || !button->isInteractable()) continue;
        std::string path = button->gameObject().path();
        if (nameable(scene, button->gameObject(), path)) paths.push_back(std::move(path));
    }
    // With no paths the range below would be 0 to -1, which the distribution does not allow.
    if (paths.empty()) return {};
    return "click " + paths[static_cast<size_t>(between(0, static_cast<int>(paths.size()) - 1))];
}

std::string MonkeyPlayer::tap() {
    return "tap " + point(uniform(-kHalfWidth, kHalfWidth), uniform(-kHalfHeight, kHalfHeight));
}

std::string MonkeyPlayer::drag() {
    return "drag " + point(uniform(-kHalfWidth, kHalfWidth), uniform(-kHalfHeight, kHalfHeight)) + " " +
           point(uniform(-kHalfWidth, kHalfWidth), uniform(-kHalfHeight, kHalfHeight)) + " " +
           std::to_string(between(1, 30));
}

std::string MonkeyPlayer::key() {
    return std::string("key ") + kKeys[static_cast<size_t>(between(0, kKeys.size() - 1))];
}

std::string MonkeyPlayer::stick() {
    return "joystick " + point(uniform(-1, 1), uniform(-1, 1));
}

// In a running battle a player mostly steers and lets the skills work, and seldom presses a button (the
// pause button above all); elsewhere anything goes.
std::string MonkeyPlayer::nextAction(engine::Scene& scene) {
    // One roll is compared with cumulative limits: in a fight 1% click, 3% tap, 6% key, 35% stick,
    // 5% release and 50% wait. A roll of 9 is thus a key there, but a click elsewhere.
    const int roll = between(0, 99);
    if (isFighting(scene)) {
        if (roll < 1) return orTap(clickSomething(scene));
        if (roll < 4) return tap();
        if (roll < 10) return key();
        if (roll < 45) return stick();
        if (roll < 50) return "release";
        return "wait " + std::to_string(between(10, 120));
    }
    if (roll < 40) return orTap(clickSomething(scene));
    if (roll < 55) return tap();
    if (roll < 63) return drag();
    if (roll < 70) return key();
    if (roll < 80) return stick();
    if (roll < 84) return "release";
    return "wait " + std::to_string(between(1, 120));
}

std::string MonkeyPlayer::orTap(std::string click) {
    return click.empty() ? tap() : click;
}

bool MonkeyPlayer::isFighting(const engine::Scene& scene) {
    const UI_Game* game = UI_Game::Instance();
    // A battle whose time is stopped does not count, so an open panel gets the button-heavy mix
    // that can close it.
    return game && game->gameObject().activeInHierarchy() && scene.time().timeScale() > 0.0f;
}

bool MonkeyPlayer::play(engine::Scene& scene) {
    if (runner_.isFinished()) {
        std::string action = nextAction(scene);
        runner_ = app::ScriptRunner();
        if (!runner_.load(action)) {
            error_ = "the script runner refused '" + action + "': " + runner_.error();
            return false;
        }
        ++actions_;
        // Logged before the runner acts, so that a failure in this same frame can name the action
        // through last_.back().
        last_.push_back(std::to_string(actions_) + ": " + action);
        if (last_.size() > kRemembered) last_.pop_front();
    }
    runner_.beforeFrame(scene);
    if (runner_.hasFailed()) {
        error_ = "action " + last_.back() + " failed: " + runner_.error();
        return false;
    }
    return true;
}
