/*
 * Offers a reward for watching a video. show stores the offer and its action, btnVideo hands the
 * stored offer to AdsManager, and videoSuccess closes the dialog and delivers: a draw offer opens
 * the reward popup through ScreenFlow, while other offers run the stored action. show must
 * therefore come first.
 */
#include "core/UI_Video.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/AdsManager.h"
#include "core/App.h"
#include "core/ScreenFlow.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace {

constexpr std::string_view kCountMark = "{0}";

std::string countedText() {
    std::string text = "观看2次完整视频，获得1颗十全大补丸。\n(观看次数 {0}/2)";
    // Relies on the mark being in the text, as replace throws when find returns npos. A count of 1
    // reads "1/2".
    text.replace(text.find(kCountMark), kCountMark.size(),
                 std::to_string(App::getVideoCount(UI_Video::Offer::kElixirPair)));
    return text;
}

std::optional<std::string> offerText(int index) {
    switch (index) {
        case UI_Video::Offer::kOrdinaryDraw:
        case UI_Video::Offer::kPremiumDraw:
            return "观看完整视频，获得武学？";
        case UI_Video::Offer::kLoadoutSlot:
            return "观看完整视频，开启新的武学位置？";
        case UI_Video::Offer::kCultivationBonus:
            return "观看完整视频，获得10倍领悟能力持续60秒？";
        case UI_Video::Offer::kElixirPair:
            return countedText();
        case UI_Video::Offer::kStage:
            return "观看完整视频，开启新的关卡挑战。";
        case UI_Video::Offer::kSignIn:
            return "观看完整视频，获得额外签到奖励。";
        default:
            return std::nullopt;
    }
}

bool isDrawOffer(int index) {
    return index == UI_Video::Offer::kOrdinaryDraw || index == UI_Video::Offer::kPremiumDraw;
}

}  // namespace

void UI_Video::show(int t_index, std::function<void()> action) {
    gameObject().setActive(true);
    video_index = t_index;
    video_action = std::move(action);
    // An index without a text leaves the label as it was.
    if (std::optional<std::string> text = offerText(t_index)) txt_video->text = std::move(*text);
}

void UI_Video::btnVideo(int index) {
    if (index == 1) {
        AdsManager::Instance()->ShowRewardVideo(video_index);  // the dialog stays open while it plays
        return;
    }
    // 0 closes the dialog without running the action; other values do nothing.
    if (index == 0) gameObject().setActive(false);
}

void UI_Video::videoSuccess() {
    // Closed before the reward is delivered: closing afterwards would hide a dialog that the
    // action has just opened again.
    gameObject().setActive(false);
    if (isDrawOffer(video_index)) {
        App::Instance()->flow().openDrawReward(video_index);
        return;
    }
    // A copy: the reward may open this dialog again with a new action (the counted offer does).
    if (std::function<void()> action = video_action) action();
}
