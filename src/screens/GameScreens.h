#pragma once

#include "core/ScreenFlow.h"

class App;

// This game's screen flow: which screen opens after which, over the screens App holds.
class GameScreens final : public ScreenFlow {
public:
    explicit GameScreens(App& app) : app_(app) {}

    void hideScreens() override;
    void openMenu() override;
    void startGame() override;
    void showResult() override;
    void backToStageSelect() override;
    void pauseBattle() override;
    void openTutorial(bool firstBattle) override;
    void openSettings() override;
    void tell(const std::string& text) override;
    void openDrawReward(int offer) override;
    void reliveVideoWatched() override;
    void endVideoWatched() override;

private:
    App& app_;
};
