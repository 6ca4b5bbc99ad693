/*
 * Shows one sign-in tile and pays its reward. init() reads the reward cells into sign_type and
 * sign_info, which grant() uses later, so it has to run before a claim. A free tile pays at once
 * and a video tile after its video; both end in signSuccess(), which grants, counts the claim and
 * redraws. The free and video sequences each have their own count and daily flag in App, and the
 * tile's state follows from these.
 */
#include "screens/ImgDaySign.h"

#include <memory>
#include <optional>

#include "battle/ImgReward.h"
#include "core/App.h"
#include "core/CsvCell.h"
#include "core/CsvManager.h"
#include "core/SignTable.h"
#include "core/UI_Video.h"
#include "engine/GameObject.h"
#include "screens/UI_Main.h"
#include "screens/UI_TS.h"

namespace {

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Today's flag and the count of claims made so far, of the tile's kind.
int takenToday(bool video) {
    return video ? App::has_sign_video() : App::has_sign_normal();
}

int takenCount(bool video) {
    return video ? App::sign_video_count() : App::sign_normal_count();
}

}  // namespace

void ImgDaySign::init() {
    // The mark and the button start hidden and appear only once the reward has been read.
    setShown(img_complete, false);
    setShown(btn_sign, false);
    setShown(img_video, isVideo());
    dealReward(sign_index);
    setShown(btn_sign, canSign());
    setShown(img_complete, isClaimed());
}

void ImgDaySign::dealReward(int index) {
    CsvManager* csv = CsvManager::Instance();
    const int column = SignTable::column(index);
    // Kind and value of a reward sit in the same column, in two different rows.
    sign_type = csv->cell(csv->sign_data, column, SignTable::kindRow(index));
    sign_info = csv->cell(csv->sign_data, column, SignTable::valueRow(index));
    if (!img_reward) return;
    if (sign_type == SignTable::kMoney) {
        // An unreadable amount is pictured as 0.
        img_reward->initMoney(CsvCell::toInt(sign_info).value_or(0));
    } else if (sign_type == SignTable::kEquip) {
        const SignTable::Equip equip = SignTable::equip(sign_info).value_or(SignTable::Equip{});
        img_reward->init(equip.index, equip.stars);
    } else if (sign_type == SignTable::kDanyao) {
        img_reward->initDanyao(CsvCell::toInt(sign_info).value_or(0));
    }
}

void ImgDaySign::btnSign() {
    if (!canSign()) return;
    if (!isVideo()) {
        signSuccess();
        return;
    }
    // The tile may be destroyed while the video runs; the callback then does nothing.
    engine::Ref<ImgDaySign> self = this;
    App::Instance()->ui_video->show(UI_Video::Offer::kSignIn, [self] {
        if (ImgDaySign* tile = self.get()) tile->signSuccess();
    });
}

void ImgDaySign::signSuccess() {
    // Checked again because the claim may have been made between the start of the video and its
    // report.
    if (!canSign()) return;
    {
        App::SaveBatch batch;  // the reward with the claim that pays it, or neither
        grant();
        countClaim();
    }
    App* app = App::Instance();
    app->ui_ts->show("签到成功");
    app->ui_main->dealMoney();
    // The raised count now turns this tile from claimable to claimed.
    init();
}

bool ImgDaySign::isVideo() const {
    return SignTable::isVideo(sign_index);
}

bool ImgDaySign::canSign() const {
    const bool video = isVideo();
    // The count is also the order of the next tile due. With 2 claims made and today's flag at 0,
    // the tile of order 2 is open and order 3 has to wait.
    return takenToday(video) == 0 && takenCount(video) == SignTable::order(sign_index);
}

bool ImgDaySign::isClaimed() const {
    // Orders start at 0, so after 3 claims the tiles of order 0, 1 and 2 are marked.
    return SignTable::order(sign_index) < takenCount(isVideo());
}

void ImgDaySign::grant() const {
    App* app = App::Instance();
    if (sign_type == SignTable::kMoney) {
        App::AddMoney(CsvCell::toInt(sign_info).value_or(0));
        return;
    }
    if (sign_type == SignTable::kEquip) {
        const std::optional<SignTable::Equip> equip = SignTable::equip(sign_info);
        if (!equip) return;
        auto item = std::make_shared<EquipData>();
        item->equip_index = equip->index;
        // The table gives stars from 1 and the item stores levels from 0: 3 stars become level 2.
        item->equip_level = equip->stars - 1;
        item->in_equip_state = 0;
        app->equipManager->equip_list.push_back(std::move(item));
        app->saveEquipData();
        return;
    }
    if (sign_type == SignTable::kDanyao) {
        app->danyaoManager->danyao_list.push_back(
            std::make_shared<DanyaoData>(DanyaoData{CsvCell::toInt(sign_info).value_or(0)}));
        app->saveDanyaoData();
    }
}

// Moves the sequence on by one and closes today's claim. Both are needed: the count alone would
// open the next tile at once.
void ImgDaySign::countClaim() const {
    if (isVideo()) {
        App::set_sign_video_count(App::sign_video_count() + 1);
        App::set_has_sign_video(1);
        return;
    }
    App::set_sign_normal_count(App::sign_normal_count() + 1);
    App::set_has_sign_normal(1);
}
