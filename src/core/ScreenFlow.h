#pragma once

#include <functional>
#include <string>

// The way from one screen to the next, which the core and the battle ask for without knowing the
// screens above them: the menu's folder implements it (GameScreens) and the scene hands it to App.
class ScreenFlow {
public:
    virtual ~ScreenFlow() = default;

    // Every screen closed, the start-up ones included.
    virtual void hideScreens() = 0;
    // The cover's way into the game: the main menu with its own music.
    virtual void openMenu() = 0;
    // The stage select's start: the menu closes and the battle opens.
    virtual void startGame() = 0;
    // The battle's end: the end screen opens on App::game_result.
    virtual void showResult() = 0;
    // The way out of a battle (the end screen's and the pause screen's).
    virtual void backToStageSelect() = 0;
    // The app going to the background during a running battle.
    virtual void pauseBattle() = 0;
    // A battle opening: the tutorial closes, and opens again on the first battle.
    virtual void openTutorial(bool firstBattle) = 0;
    // The pause screen's settings.
    virtual void openSettings() = 0;
    // The message box.
    virtual void tell(const std::string& text) = 0;
    // The reward popup of a watched draw video (UI_Video::Offer's draw kinds).
    virtual void openDrawReward(int offer) = 0;
    // A watched video that the revive offer or the end screen asked for.
    virtual void reliveVideoWatched() = 0;
    virtual void endVideoWatched() = 0;
};
