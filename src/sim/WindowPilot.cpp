#include "sim/WindowPilot.h"

#include <optional>
#include <vector>

#include "app/FlagReader.h"
#include "battle/UI_Game.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "skills/UI_LevelUp.h"

namespace sim {

namespace {

bool isOpen(const engine::Behaviour* screen) {
    return screen && screen->gameObject().activeInHierarchy();
}

}  // namespace

std::unique_ptr<WindowPilot> WindowPilot::make(std::string_view bot, std::string_view choice,
                                               std::string& error) {
    std::unique_ptr<Bot> steering = Bot::make(bot);
    if (!steering) {
        app::FlagReader::bad(error, "--bot", Bot::kNames, bot);
        return nullptr;
    }
    const std::optional<ChoicePolicy> policy = ChoicePolicy::fromName(choice);
    if (!policy) {
        app::FlagReader::bad(error, "--choice", ChoicePolicy::kNames, choice);
        return nullptr;
    }
    return std::make_unique<WindowPilot>(std::move(steering), *policy);
}

void WindowPilot::beforeFrame(engine::Scene& scene) {
    UI_Game* game = UI_Game::Instance();
    if (!isOpen(game)) {
        scene.input().setJoystickOverride(std::nullopt);
        return;
    }
    if (isOpen(game->ui_levelup.get())) choice_.answer(*game->ui_levelup, offered_);
    App* app = App::Instance();
    if (app && isOpen(app->ui_relive.get())) app->ui_relive->btnNo();
    view_.read(*game);
    scene.input().setJoystickOverride(bot_->steer(view_));
}

}  // namespace sim
