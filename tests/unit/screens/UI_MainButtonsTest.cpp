/*
 * Boots the whole game and checks the main menu's buttons against the screens they open. One test
 * calls the handler directly with each index and looks at six screens at once; the other presses
 * the buttons in the scene and closes each screen again with its own back button. In both, the
 * sign-in screen that comes up with the menu has to be closed first, or it would count as a screen
 * opened by the button under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

const std::vector<std::string> kMenuScreens = {"ui_equip",  "ui_bi_guan", "ui_chou",
                                               "ui_danyao", "ui_gk",      "ui_sign"};

TEST(MainMenuButtons, EachIndexOpensItsOwnScreenAndNoOther) {
    struct Case {
        int index;
        const char* opens;  // empty: nothing
    };
    const Case cases[] = {{0, "ui_equip"}, {1, "ui_bi_guan"}, {2, "ui_chou"}, {3, "ui_danyao"},
                          {10, "ui_gk"},   {11, "ui_sign"},   {4, ""},        {-1, ""}};
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    UI_Main& menu = *game.app().ui_main;
    for (const Case& c : cases) {
        menu.show(false);
        menu.ui_sign->btnClose();  // the day's sign-in opens by itself
        // The equipment screen hangs beside the menu in the canvas, not under it, so it is
        // switched off by hand; otherwise index 0 would leave it active for the case of index 1.
        game.app().ui_equip->gameObject().setActive(false);
        menu.btnMain(c.index);
        for (const std::string& name : kMenuScreens) {
            // name is a std::string, so this compares the text and not the pointers. Indices 4 and
            // -1 match no name, which demands that all six screens stay closed.
            EXPECT_EQ(game.isActive(name), name == c.opens) << "index " << c.index << ", " << name;
        }
        EXPECT_TRUE(game.isActive("ui_main")) << "index " << c.index;
    }
}

TEST(MainMenuButtons, TheMenusButtonsAndTheScreensBackButtonsWorkByPress) {
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    game.app().ui_cover->gameObject().setActive(false);
    game.app().ui_main->show(false);
    game.frame();
    game.click("Canvas/ui_main/ui_sign/btnBack");
    EXPECT_FALSE(game.isActive("ui_sign"));
    struct Button {
        int index;
        const char* screen;
        const char* path;  // where the screen hangs
    };
    const Button buttons[] = {
        {0, "ui_equip", "Canvas/ui_equip"},       {1, "ui_bi_guan", "Canvas/ui_main/ui_bi_guan"},
        {2, "ui_chou", "Canvas/ui_main/ui_chou"}, {3, "ui_danyao", "Canvas/ui_main/ui_danyao"},
        {10, "ui_gk", "Canvas/ui_main/ui_gk"},    {11, "ui_sign", "Canvas/ui_main/ui_sign"}};
    for (const Button& b : buttons) {
        game.click("btnMain(" + std::to_string(b.index) + ")");
        EXPECT_TRUE(game.isActive(b.screen)) << b.screen;
        game.click(std::string(b.path) + "/btnBack");
        EXPECT_FALSE(game.isActive(b.screen)) << b.screen;
        EXPECT_TRUE(game.isActive("ui_main"));
    }
}

}  // namespace
