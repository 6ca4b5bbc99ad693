#include <gtest/gtest.h>

#include "core/App.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

TEST(MainMenuButtons, OnlyTheLoadoutOpensUntilTheOtherScreensExist) {
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    UI_Main& menu = *game.app().ui_main;
    menu.show(false);
    for (int index : {1, 2, 3, 10, 11, 4, -1}) {
        menu.btnMain(index);
        EXPECT_FALSE(game.app().ui_equip->gameObject().activeSelf()) << "index " << index;
        EXPECT_TRUE(game.isActive("ui_main")) << "index " << index;
    }
    menu.btnMain(0);
    EXPECT_TRUE(game.app().ui_equip->gameObject().activeSelf());
}

}  // namespace
