#include "battle/UI_Relive.h"

#include "battle/UI_Game.h"
#include "core/AdsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

void UI_Relive::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
}

void UI_Relive::btnVideo() {
    AdsManager::Instance()->ShowRewardVideo(AdsManager::kReliveVideo);
}

void UI_Relive::videoSuccess() {
    // A report that comes when the offer is closed (refused, or already granted) must not revive a hero
    // behind the end screen or give a second revive.
    if (!gameObject().activeSelf()) return;
    gameObject().setActive(false);
    UI_Game::Instance()->gameRelive(true);
}

void UI_Relive::btnNo() {
    gameObject().setActive(false);
    UI_Game::Instance()->gameRelive(false);
}
