/*
 * Opening activates the window, has each assigned tile run its init and logs both reward counts;
 * closing only hides it again.
 */
#include "screens/UI_Sign.h"

#include <string>

#include "core/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "screens/ImgDaySign.h"
#include "screens/UI_Main.h"

void UI_Sign::show() {
    gameObject().setActive(true);
    dealUI();
    engine::Application* app = scene().services().app;
    app->log("sign_normal_count = " + std::to_string(App::sign_normal_count()));
    app->log("sign_video_count = " + std::to_string(App::sign_video_count()));
}

void UI_Sign::dealUI() {
    // A slot with no tile assigned is skipped, so the list may have gaps.
    for (const engine::Ref<ImgDaySign>& tile : img_day_sign)
        if (tile) tile->init();
}

void UI_Sign::btnClose() {
    App::Instance()->ui_main->dealNewPoint();
    gameObject().setActive(false);
}
