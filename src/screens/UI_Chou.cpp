/*
 * Fills the labels of the draw screen and turns a press into a draw. A coin draw takes the price
 * first, then has the menu refresh its money and opens the popup; the two video draws go to the
 * video screen with an empty callback. btnChou ends by refreshing the labels, whichever case ran.
 */
#include "screens/UI_Chou.h"

#include <string>

#include "core/App.h"
#include "core/SavedKey.h"
#include "core/UI_Video.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"

void UI_Chou::show() {
    gameObject().setActive(true);
    dealUI();
}

void UI_Chou::dealUI() {
    if (txt_chou_num0)
        txt_chou_num0->text = counterText(App::equip_chou_num0(), "<color=#00ff00>3星</color>");
    if (txt_chou_num1)
        txt_chou_num1->text = counterText(App::equip_chou_num1(), "<color=#ffff00>4星</color>");
    if (txt_money) txt_money->text = std::to_string(App::total_money());
}

void UI_Chou::btnChou(int index) {
    App* app = App::Instance();
    switch (index) {
        // The braces end the batch before the labels are refreshed below; with too few coins the
        // break leaves it with nothing drawn.
        case Draw::kCoins: {
            // The payment and the draw it buys are one event: saved together or not at all.
            App::SaveBatch batch;
            if (!App::checkMoney(kPrice)) {
                app->ui_ts->show("火能不足");
                break;
            }
            // The counts under the popup show what is left, not what was there before it opened.
            if (UI_Main* menu = app->ui_main.get()) menu->dealMoney();
            app->ui_get->init(UI_Get::Kind::kOrdinary);
            break;
        }
        case Draw::kVideo:
            app->ui_video->show(UI_Video::Offer::kOrdinaryDraw, {});
            break;
        case Draw::kPremiumVideo:
            app->ui_video->show(UI_Video::Offer::kPremiumDraw, {});
            break;
        default:
            break;
    }
    dealUI();
}

void UI_Chou::btnClose() {
    gameObject().setActive(false);
}

// With the counter two short of kLastChouCount the text begins with 2次后; at that count or past it,
// it says 本次.
std::string UI_Chou::counterText(int counter, const std::string& prize) {
    const std::string rest = "必出" + prize + "武学";
    if (counter >= SavedKey::kLastChouCount) return "本次" + rest;
    return std::to_string(SavedKey::kLastChouCount - counter) + "次后" + rest;
}
