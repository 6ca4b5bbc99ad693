/*
 * Draws a stage button from its saved open state and reacts to presses by that same state. The
 * state is read from App on each init() and press, so nothing cached here can go stale. An open
 * stage is passed to the stage screen, one offered by video starts the video, and its success
 * saves the open state and redraws.
 */
#include "screens/BtnGk.h"

#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"

void BtnGk::init() {
    // The locked look is the starting point; a state other than kOpen and kByVideo simply keeps
    // it.
    img_select->setActive(false);
    star_layout->setActive(false);
    img_video->setActive(false);
    img_lock->setActive(true);
    setInteractable(false);
    const int open = App::getSmallGkOpen(btn_index);
    if (open == kOpen) {
        setInteractable(true);
        img_lock->setActive(false);
        star_layout->setActive(true);
        showStars();
    }
    if (open == kByVideo) {
        setInteractable(true);
        img_lock->setActive(false);
        img_video->setActive(true);
    }
}

void BtnGk::dealPress() {
    img_select->setActive(false);
}

void BtnGk::btnPress() {
    const int open = App::getSmallGkOpen(btn_index);
    if (open == kOpen) {
        App::Instance()->ui_main->ui_gk->dealSmallGk(btn_index);
        // Marked after the call, so a dealPress() made during it cannot leave this button
        // unmarked.
        img_select->setActive(true);
        return;
    }
    if (open != kByVideo) return;
    engine::Ref<BtnGk> self = this;
    App::Instance()->ui_video->show(UI_Video::Offer::kStage, [self] {
        if (BtnGk* button = self.get()) button->videoSuccess();
    });
}

void BtnGk::videoSuccess() {
    // Must precede init(), which reads the saved state back.
    App::setSmallGkOpen(btn_index, kOpen);
    init();
}

void BtnGk::setInteractable(bool interactable) {
    if (auto* button = gameObject().getComponent<engine::Button>()) button->interactable = interactable;
}

void BtnGk::showStars() {
    const int stars = App::getSmallGkStar(btn_index);
    // With 2 stars, images 0 and 1 turn white and image 2 black.
    for (size_t i = 0; i < img_star.size(); ++i)
        img_star[i]->color = static_cast<int>(i) < stars ? kStarEarned : kStarMissing;
}
