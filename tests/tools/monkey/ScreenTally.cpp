/*
 * Adds up, frame by frame, how long each screen was open and how often it was opened. count()
 * takes a snapshot of the screens and compares it with the one of the frame before, which is the
 * only state relaunch() clears; the totals run on over all launches.
 */
#include "ScreenTally.h"

#include "GameInvariants.h"
#include "battle/UI_End.h"
#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/UI_Cover.h"
#include "core/UI_Video.h"
#include "screens/UI_Main.h"
#include "screens/UI_Teach.h"
#include "skills/UI_LevelUp.h"

void ScreenTally::count() {
    const auto isOpen = [](const auto& screen) { return GameInvariants::isOpen(screen); };
    App* app = App::Instance();
    if (!app) return;
    UI_Game* game = UI_Game::Instance();
    const std::map<std::string, bool> open = {{"cover", isOpen(app->ui_cover)},
                                              {"main", isOpen(app->ui_main)},
                                              {"battle", isOpen(app->ui_game)},
                                              {"tutorial", isOpen(app->ui_teach)},
                                              {"level-up", game && isOpen(game->ui_levelup)},
                                              {"pause", isOpen(app->ui_pause)},
                                              {"revive", isOpen(app->ui_relive)},
                                              {"end", isOpen(app->ui_end)},
                                              {"video", isOpen(app->ui_video)}};
    for (const auto& [name, isOpenNow] : open) {
        if (isOpenNow) ++frames_[name];
        // A name missing from wasOpen_ reads as false, so a screen already open in a launch's
        // first frame counts as opened.
        if (isOpenNow && !wasOpen_[name]) ++opened_[name];
        wasOpen_[name] = isOpenNow;
    }
}

std::string ScreenTally::summary() const {
    std::string text;
    for (const auto& [name, frames] : frames_)
        text += "  " + name + ": opened " + std::to_string(opened_.at(name)) + " times, " +
                std::to_string(frames) + " frames\n";
    return text;
}
