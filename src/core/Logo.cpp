/*
 * Handles the consent panel's two buttons, storing the agreement before the SDK call so that it is
 * already recorded then.
 */
#include "core/Logo.h"

#include "core/App.h"
#include "engine/Application.h"
#include "engine/Scene.h"

void Logo::btnPress(int index) {
    if (index == 0) {
        scene().services().app->quit();
        return;
    }
    if (index != 1) return;
    App::set_has_agree(1);
    gameObject().setActive(false);
    App::Instance()->initGameSDK();
}
