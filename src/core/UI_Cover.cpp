/*
 * Runs the cover screen: both sound faces are set from App's saved setting, and start leaves
 * through App's fade.
 */
#include "core/UI_Cover.h"

#include "core/App.h"
#include "core/ScreenFlow.h"
#include "engine/audio/AudioSource.h"

void UI_Cover::show() {
    gameObject().setActive(true);
    dealSet();
    if (App::is_sound() == 1) App::Instance()->as_main->play();
}

void UI_Cover::dealSet() {
    const bool on = App::is_sound() == 1;
    btn_set_on->setActive(on);
    btn_set_off->setActive(!on);
}

void UI_Cover::btnSet(int index) {
    if (index == 0 || index == 1) App::Instance()->setSoundOn(index == 1);
    dealSet();
}

void UI_Cover::btnStart() {
    // The action runs later, during the fade, so it checks that the cover still exists before
    // using it.
    engine::Ref<UI_Cover> self = this;
    App::Instance()->ChangeEffect([self] {
        if (!self) return;
        self->gameObject().setActive(false);
        App::Instance()->flow().openMenu();
    });
}
