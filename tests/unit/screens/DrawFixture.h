#pragma once

#include <string>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "platform/RecordingHostBridge.h"
#include "screens/UI_Chou.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

// The game on the menu with its draw screen open and nothing over it, so that its buttons can be pressed.
class DrawFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game.prefs.setInt("has_agree", 1);
        game.boot();
        open();
    }
    void open() {
        game.app().ui_cover->gameObject().setActive(false);
        game.app().ui_main->show(false);
        game.app().ui_main->ui_sign->btnClose();  // the day's sign-in opens over the menu
        game.app().ui_main->btnMain(UI_Main::Screen::kGacha);
        game.frame();
    }
    UI_Chou& chou() { return *game.app().ui_main->ui_chou; }
    UI_Get& get() { return *game.app().ui_get; }
    const auto& items() { return game.app().equipManager->equip_list; }
    // The host activity reports the last reward video as watched; it arrives with the next frame.
    void videoWatched() {
        platform::RecordingHostBridge::deliver(game.scene().hostMessages(), "AdsManager", "videoSuccess", "");
        game.frame();
    }

    GameHarness game;
};
