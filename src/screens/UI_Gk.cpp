/*
 * Lets the player pick a fight and start it. The choice travels through App::game_fight_index,
 * which is set either by selecting a small stage or right before an endless battle starts.
 * Selecting a stage also redraws the buttons, the boss effect, the coins, the item reward and the
 * details from one table row, which depends on the stage and its saved stars. A locked endless
 * battle only explains what opens it.
 */
#include "screens/UI_Gk.h"

#include <optional>

#include "battle/ImgReward.h"
#include "battle/UI_Game.h"
#include "core/App.h"
#include "core/CsvManager.h"
#include "core/GkTable.h"
#include "core/StageReward.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/BtnGk.h"
#include "screens/UI_TS.h"

namespace {

// The places in txt_info, so the order has to match the text objects bound there.
enum Info { kDifficulty, kLevel, kMinutes, kEnemies, kBoss };

void say(const std::string& text) {
    App::Instance()->ui_ts->show(text);
}

// startGame takes no argument, so the fight has to be in game_fight_index before the call.
void startEndless(int fight) {
    App::game_fight_index = fight;
    App::Instance()->startGame();
}

}  // namespace

void UI_Gk::show() {
    gameObject().setActive(true);
    gk_layer->setActive(false);
    dealGk();
}

// A lock is shown where getBigGkOpen gives 0. A button without an "img_lock" child is skipped.
void UI_Gk::dealGk() {
    for (size_t i = 0; i < btn_big_gk.size(); ++i) {
        engine::GameObject* lock = btn_big_gk[i]->findChild("img_lock");
        if (!lock) continue;
        lock->setActive(false);
        if (App::getBigGkOpen(static_cast<int>(i)) == 0) lock->setActive(true);
    }
}

// The two endless battles use neighbouring fight numbers, kEndlessFight and the one after it. The
// texts further down are reached only while the stage is locked.
void UI_Gk::btnGk(int index) {
    if (index < 0 || index >= kBigStages) return;
    if (App::getBigGkOpen(index) != 0) {
        if (index == kCampaign) pressSmallGk();
        if (index == kFirstEndless) startEndless(UI_Game::kEndlessFight);
        if (index == kSecondEndless) startEndless(UI_Game::kEndlessFight + 1);
        return;
    }
    if (index == kFirstEndless) say("需要九阳神功到达<color=#FFFF00>第9重</color>才能开启");
    if (index == kSecondEndless) say("需要完成全部<color=#FFFF00>光明顶决战</color>才能开启");
}

// Sets up every small button before pressing the first one, so the panel does not open on an
// earlier choice.
void UI_Gk::pressSmallGk() {
    gk_layer->setActive(true);
    for (const engine::Ref<BtnGk>& button : btn_small_gk)
        button->init();
    btn_small_gk[0]->btnPress();
}

void UI_Gk::dealSmallGk(int index) {
    if (index < 0 || index >= StageTable::kStages) return;
    App::game_fight_index = index;
    // Every button is reset before one of them handles the press, and game_fight_index already
    // holds the new stage by then.
    for (const engine::Ref<BtnGk>& button : btn_small_gk)
        button->init();
    for (const engine::Ref<BtnGk>& button : btn_small_gk)
        button->dealPress();
    for (const engine::Ref<engine::GameObject>& boss : efx_boss)
        boss->setActive(false);
    efx_boss[static_cast<size_t>(index)]->setActive(true);
    const int stars = App::getSmallGkStar(index);
    const int row = StageTable::number(index, stars);
    txt_money_num->text = std::to_string(StageReward::money(row));
    showReward(stars, row);
    showInfo(index, row);
}

void UI_Gk::showReward(int stars, int row) {
    // Hidden before the early return, so a stage without an item reward does not keep the tiles of
    // the stage selected before.
    for (const engine::Ref<ImgReward>& tile : img_reward)
        tile->gameObject().setActive(false);
    if (stars >= StageTable::kMaxStars) return;  // the item rewards are the first three wins'
    const std::optional<StageReward> reward = StageReward::item(row);
    if (reward) ImgReward::showStageReward(img_reward, *reward);
}

void UI_Gk::showInfo(int index, int row) {
    CsvManager* csv = CsvManager::Instance();
    // Shown only: the battle's own minutes and enemies come from its battle table.
    const int recommended = csv->cellInt(csv->gk_data, GkTable::kLevelColumn, row);
    const int minutes = csv->cellInt(csv->gk_data, GkTable::kMinutesColumn, row);
    const int enemies = csv->cellInt(csv->gk_data, GkTable::kEnemiesColumn, row);
    // The saved role level counts from 0 and the recommended one from 1. A saved 4 is compared as
    // 5, so against a recommended 5 it reads as medium, against 6 as dangerous and against 4 as
    // easy.
    txt_info[kDifficulty]->text = difficulty(recommended, App::role_level() + 1);
    txt_info[kLevel]->text = "推荐九阳神功" + std::to_string(recommended) + "重";
    txt_info[kMinutes]->text = "挑战时长 " + std::to_string(minutes) + ":00";
    txt_info[kEnemies]->text = "敌人总数: " + std::to_string(enemies);
    txt_info[kBoss]->text = str_boss[static_cast<size_t>(index)];
}

std::string UI_Gk::difficulty(int recommended, int shownLevel) {
    if (shownLevel < recommended) return "挑战等级: <color=#FF0000>危险</color>";
    if (shownLevel == recommended) return "挑战等级: <color=#FFFFFF>中等</color>";
    return "挑战等级: <color=#00FF00>容易</color>";
}

// Starts whichever stage dealSmallGk stored last.
void UI_Gk::btnFight() {
    App::Instance()->startGame();
}

// The selection in game_fight_index stays as it is.
void UI_Gk::btnClos_small() {
    gk_layer->setActive(false);
}

void UI_Gk::btnClose() {
    gameObject().setActive(false);
}
