/*
 * Opens and closes the screen by switching its own object on and off.
 */
#include "screens/StandInScreen.h"

#include "engine/GameObject.h"

void StandInScreen::show() {
    gameObject().setActive(true);
}

void StandInScreen::btnClose() {
    gameObject().setActive(false);
}
