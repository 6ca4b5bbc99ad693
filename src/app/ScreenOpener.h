#pragma once

#include <optional>

#include "app/StartScreen.h"

class App;

namespace app {

// Opens a StartScreen once start-up has run, the way a returning player gets there: the consent
// given (and saved) if it was not yet, the cover left for the main menu without the fade, the first
// battle's tutorial taken as seen. Over the menu, the requested screen opens as its button opens it;
// the sign-in that the menu opens by itself stays only for "menu" and "sign-in".
class ScreenOpener {
public:
    explicit ScreenOpener(std::optional<StartScreen> screen) : screen_(screen) {}

    // Called after every frame: the first one ran start-up, and a battle waits until it is built.
    void afterFrame();
    bool isDone() const { return !screen_ || done_; }

private:
    void enterMenu(App& app);
    void open(App& app, const StartScreen& screen);

    std::optional<StartScreen> screen_;
    bool inMenu_ = false;
    bool done_ = false;
};

}  // namespace app
