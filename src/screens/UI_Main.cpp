/*
 * Runs the main menu: it brings the menu back to a known state, opens the other screens and keeps
 * the balance, sound buttons and markers in step with the save. show does the full reset, while
 * the deal methods each redraw one part and can be called alone by other screens. The automatic
 * sign-in and its marker share one test, signWaiting.
 */
#include "screens/UI_Main.h"

#include <string>

#include "core/App.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "screens/UI_Equip.h"
#include "screens/UI_Set.h"

namespace {

// A screen is hidden through its game object, while the overload below takes a plain object. Both
// skip a reference that is not set.
template <class Screen>
void hide(const engine::Ref<Screen>& screen) {
    if (screen) screen->gameObject().setActive(false);
}

void hide(const engine::Ref<engine::GameObject>& object) {
    if (object) object->setActive(false);
}

}  // namespace

void UI_Main::show(bool is_sound) {
    // Comes before the sign-in values are read further down, so they are those of the current day.
    App::Instance()->resetDay();
    scene().time().setTimeScale(1.0f);  // the end screen and the pause screen leave it at 0
    gameObject().setActive(true);
    hide(ui_gk);
    hide(ui_warn);
    hide(ui_chou);
    hide(ui_sign);
    hide(ui_bi_guan);
    hide(ui_danyao);
    hide(ui_quit);
    dealMain();
    dealSet();
    if (is_sound) {
        // The battle music stops even when the sound is off, but the menu music starts only when
        // it is on.
        App::Instance()->as_battle->stop();
        if (App::is_sound() == 1) App::Instance()->as_main->play();
    }
    dealNewPoint();
    if (App::is_no_ads) return;
    // Only the free reward opens the sign-in by itself. A waiting video reward just lights the
    // marker in dealNewPoint.
    if (signWaiting(App::has_sign_normal(), App::sign_normal_count())) ui_sign->show();
}

void UI_Main::dealMain() {
    // The gacha screen is redrawn together with the balance, even when only the balance has
    // changed.
    dealMoney();
    if (ui_chou) ui_chou->dealUI();
}

void UI_Main::dealMoney() {
    if (txt_money) txt_money->text = std::to_string(App::total_money());
}

void UI_Main::dealSet() {
    const bool on = App::is_sound() == 1;
    if (btn_set_on) btn_set_on->setActive(on);
    if (btn_set_off) btn_set_off->setActive(!on);
}

void UI_Main::btnSet(int index) {
    if (index == 0 || index == 1) App::Instance()->setSoundOn(index == 1);
    // Redraws from the saved value, so an ignored index leaves the buttons as they were.
    dealSet();
}

void UI_Main::btnMain(int index) {
    switch (index) {
        case Screen::kLoadout:
            App::Instance()->ui_equip->show();
            return;
        case Screen::kCultivation:
            ui_bi_guan->show();
            return;
        case Screen::kGacha:
            ui_chou->show();
            return;
        case Screen::kElixirs:
            ui_danyao->show();
            return;
        case Screen::kStageSelect:
            ui_gk->show();
            return;
        case Screen::kSignIn:
            ui_sign->show();
            return;
        default:
            return;
    }
}

void UI_Main::dealNewPoint() {
    if (img_equip_new) img_equip_new->setActive(UI_Equip::hasNewItem());
    if (img_bi_guan_new) img_bi_guan_new->setActive(UI_BiGuan::canRise());
    // Turned off first and then on by either kind of reward, so one waiting reward is enough. With
    // is_no_ads set it stays off.
    img_sign_new->setActive(false);
    if (App::is_no_ads) return;
    if (signWaiting(App::has_sign_normal(), App::sign_normal_count())) img_sign_new->setActive(true);
    if (signWaiting(App::has_sign_video(), App::sign_video_count())) img_sign_new->setActive(true);
}

void UI_Main::btnWarn() {
    ui_warn->setActive(false);
}

void UI_Main::askQuit() {
    if (ui_quit) ui_quit->setActive(true);
}

void UI_Main::btnQuit(int index) {
    if (index == 1) {
        // Without an application service, the answer to leave does nothing.
        if (engine::Application* application = scene().services().app) application->quit();
        return;
    }
    if (index == 0) hide(ui_quit);
}

void UI_Main::btnSettings() {
    App::Instance()->ui_set->show();
}

bool UI_Main::signWaiting(int taken_today, int taken_count) {
    return taken_today == 0 && taken_count < App::SIGN_MAX;
}
