/*
 * Shows a battle's result and settles it in two phases. show() freezes the battle, adds a win's
 * coins to App::game_get_money and fills the notes, figures and damage list; of the progress, only
 * a new endless record is saved at that point. A rewarded video may then raise end_total, and OK
 * leads to finish(), which pays that sum and saves stars, items and opened stages. Both phases
 * look up the reward by the stars held before the win, so the stars may rise only in the second.
 */
#include "battle/UI_End.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>

#include "battle/ImgEndSkill.h"
#include "battle/ImgReward.h"
#include "battle/UI_Game.h"
#include "core/AdsManager.h"
#include "core/App.h"
#include "core/AttackTable.h"
#include "core/CsvManager.h"
#include "core/EquipData.h"
#include "core/SkillIndex.h"
#include "core/StageReward.h"
#include "core/StageTable.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"
#include "skills/SkillLook.h"
#include "skills/SkillManager.h"

namespace {

constexpr int kVideoMultiplier = 5;
// Stages count from 0, so the last is kStages - 1 and the one before it is the last with a
// successor.
constexpr int kLastStageWithNext = StageTable::kStages - 2;
constexpr int kSecondEndless = 2;  // big stage index
constexpr const char* kLoseNote = "胜败乃兵家常事";
constexpr const char* kAllRewardsNote = "过关奖励已尽数领取";

// One line of the damage list.
struct DamageLine {
    engine::SpritePtr icon;
    std::string name;
    int64_t damage = 0;
};

bool isWin() {
    return App::game_result == App::Result_type::Win;
}

}  // namespace

void UI_End::show() {
    gameObject().setActive(true);
    scene().time().setTimeScale(0.0f);
    img_win->setActive(false);
    img_lose->setActive(false);
    if (isWin()) img_win->setActive(true);
    if (App::game_result == App::Result_type::Lose) {
        img_lose->setActive(true);
        AdsManager::Instance()->showInser();
    }
    for (const engine::Ref<ImgReward>& tile : img_reward)
        tile->gameObject().setActive(false);
    // Runs before dealInfo because it adds the win's coins to the sum shown there; calling show()
    // twice for one result would add them twice.
    const bool tileShown = isWin() && showWinReward();
    dealNote(tileShown);
    // Must follow dealNote: for an endless battle it replaces the note's text with the times.
    dealBest();
    dealTally();
    // Reset before dealInfo, or a multiplier earned on an earlier result would carry over to this
    // one.
    end_get_bs = 1;
    dealInfo();
    // With nothing earned there is nothing to multiply. The button's active state also tells
    // videoSuccess whether the multiplier is still to be had.
    btn_video->setActive(end_total > 0);
}

int UI_End::rewardRow(int stars) {
    return StageTable::number(App::game_fight_index, stars);
}

bool UI_End::showWinReward() {
    const int stars = App::getSmallGkStar(App::game_fight_index);
    const int row = rewardRow(stars);
    App::game_get_money += StageReward::money(row);
    // The coins above are paid for every win, the item only up to this star count; saveWin makes
    // the same test, so a tile is not shown for an item that will not be granted.
    if (stars > kLastStarredStars) return false;
    const std::optional<StageReward> reward = StageReward::item(row);
    return reward && ImgReward::showStageReward(img_reward, *reward);
}

void UI_End::dealNote(bool tileShown) {
    if (!img_note || !txt_note) return;
    img_note->setActive(!tileShown);
    txt_note->text = isWin() ? kAllRewardsNote : kLoseNote;
}

void UI_End::dealBest() {
    if (img_new_best) img_new_best->setActive(false);
    const UI_Game* game = UI_Game::Instance();
    if (App::game_fight_index < UI_Game::kEndlessFight || !game) return;
    const int endless = App::game_fight_index - UI_Game::kEndlessFight;
    const int survived = game->tally.battleSeconds();
    const int best = App::getWujinBestTime(endless);
    // Equalling the record is not beating it. With a best of 120 seconds, surviving 90 or 120
    // saves nothing, while 150 is saved and also shown as the best.
    const bool beaten = survived > best;
    // Saved now, not at OK: a record is no payment, and a player who quits here still made it.
    if (beaten) App::setWujinBestTime(endless, survived);
    if (img_new_best) img_new_best->setActive(beaten);
    if (txt_note)
        txt_note->text = "存活 " + UI_Game::TimeToString(static_cast<float>(survived)) + "\n最佳 " +
                         UI_Game::TimeToString(static_cast<float>(std::max(best, survived)));
}

void UI_End::dealTally() {
    const UI_Game* game = UI_Game::Instance();
    if (!game) return;
    const BattleTally& tally = game->tally;
    if (txt_time) txt_time->text = UI_Game::TimeToString(static_cast<float>(tally.battleSeconds()));
    if (txt_kill) txt_kill->text = std::to_string(game->kill_enemy_num);
    // game_level counts from 0, so a hero at level 0 is shown as Lv.1.
    if (txt_level) txt_level->text = "Lv." + std::to_string(game->game_level + 1);

    // Every attack skill the hero held, and the pick-up bomb once it struck.
    std::vector<DamageLine> lines;
    CsvManager* csv = CsvManager::Instance();
    assert(csv && SkillManager::Instance() && "the end screen shows under the session's tables and skills");
    for (const std::shared_ptr<SkillAll>& skill : SkillManager::Instance()->game_skill_list) {
        if (!skill || SkillIndex::isBase(skill->sk_index)) continue;
        const std::string name = csv->cell(csv->skill_atk_data, AttackTable::kNameColumn,
                                           AttackTable::row(skill->sk_index, skill->sk_level));
        // Damage is looked up under the source the catalogue names, not under the skill's own
        // index.
        const int source = SkillCatalogue::attack(skill->sk_index).tally;
        lines.push_back({SkillLook::icon(skill->sk_index), name, tally.damage(source)});
    }
    if (tally.damage(BattleTally::kBomb) > 0)
        lines.push_back({bomb_icon, bomb_name, tally.damage(BattleTally::kBomb)});
    // Largest first, so that the front line gives the bars' full length; equal damages keep their
    // order, which leaves the bomb after the skills it ties with.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const DamageLine& a, const DamageLine& b) { return a.damage > b.damage; });

    const int64_t most = lines.empty() ? 0 : lines.front().damage;
    // Summed over all lines, including those that find no slot in img_skill below.
    int64_t total = 0;
    for (const DamageLine& line : lines)
        total += line.damage;
    if (txt_damage) txt_damage->text = ImgEndSkill::pressDamage(total);
    for (size_t i = 0; i < img_skill.size(); ++i) {
        ImgEndSkill* line = img_skill[i].get();
        if (!line) continue;
        // Slots beyond the list are hidden, and lines beyond the slots are dropped, which after
        // the sort are the weakest.
        if (i >= lines.size()) {
            line->gameObject().setActive(false);
            continue;
        }
        line->init(lines[i].icon, lines[i].name, lines[i].damage, most);
    }
}

void UI_End::dealInfo() {
    // Recomputed from the unmultiplied coins each time: 120 coins give 120 at first and 600 once
    // the video has paid.
    end_total = end_get_bs * App::game_get_money;
    txt_money->text = "+ " + std::to_string(end_total);
}

// Changes no sum itself; the multiplier waits for videoSuccess.
void UI_End::btnVideo() {
    AdsManager::Instance()->ShowRewardVideo(AdsManager::kEndVideo);
}

void UI_End::videoSuccess() {
    // The multiplier is earned once a result; a repeated report must not multiply it again.
    if (!btn_video->activeSelf()) return;
    // Shutting the button is what makes the check above turn a second report away.
    btn_video->setActive(false);
    end_get_bs *= kVideoMultiplier;
    dealInfo();
}

void UI_End::btnOK() {
    // The callback may run after this screen is gone; the tracked reference then yields null and
    // finish() is skipped.
    engine::Ref<UI_End> self = this;
    App::Instance()->ChangeEffect([self] {
        if (UI_End* end = self.get()) end->finish();
    });
}

void UI_End::finish() {
    {
        App::SaveBatch batch;  // the coins and the win's progress reach the store in one commit
        App::AddMoney(end_total);
        if (isWin()) saveWin();
    }
    gameObject().setActive(false);
    App::Instance()->backToStageSelect();
}

void UI_End::saveWin() {
    const int stage = App::game_fight_index;
    // Read before the star is added, so that the item granted below comes from the row
    // showWinReward displayed.
    const int stars = App::getSmallGkStar(stage);
    if (stars <= kLastStarredStars) {
        App::setSmallGkStar(stage, stars + 1);
        openNextStage(stars + 1);
        if (const std::optional<StageReward> reward = StageReward::item(rewardRow(stars)))
            grantReward(*reward);
    }
    openSecondEndless();
}

void UI_End::openNextStage(int stars) {
    const int stage = App::game_fight_index;
    // `stars` is the count after this win, so only a stage's first star opens the next one.
    if (stage > kLastStageWithNext || stars != 1) return;
    // Any state other than 0 is left as it is, rather than set back to 1.
    if (App::getSmallGkOpen(stage + 1) != 0) return;
    App::setSmallGkOpen(stage + 1, 1);  // the stage select may now open it by a video
}

void UI_End::grantReward(const StageReward& reward) {
    if (reward.isEquip()) {
        App* app = App::Instance();
        auto item = std::make_shared<EquipData>();
        item->equip_index = reward.index;
        // Equipment levels are stored from 0: a level 1 reward, shown with one star, is kept as 0.
        item->equip_level = reward.level - 1;
        item->in_equip_state = 0;
        app->equipManager->equip_list.push_back(std::move(item));
        app->saveEquipData();
        return;
    }
    if (reward.isSkill() && reward.index == SkillIndex::kTouchingOrbReward)
        App::set_skill_atk9_level(reward.level);
}

void UI_End::openSecondEndless() {
    // One stage short of its stars ends the check. It runs after saveWin has stored the new star,
    // so the win that completes the last stage counts at once.
    for (int stage = 0; stage < StageTable::kStages; ++stage)
        if (App::getSmallGkStar(stage) <= kLastStarredStars) return;
    if (App::getBigGkOpen(kSecondEndless) != 0) return;
    App::setBigGkOpen(kSecondEndless, 1);
}
