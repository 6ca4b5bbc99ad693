/*
 * Passes ad requests to the host activity and turns its replies into rewards or a failure notice.
 * ShowRewardVideo records which offer was made and marks it pending; onHostMessage accepts a reply
 * just while that mark is set, then videoSuccess uses the recorded index to pick the receiver. A
 * failed call takes the same path as a reported failure.
 */
#include "core/AdsManager.h"

#include <exception>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/ScreenFlow.h"
#include "core/UI_Video.h"
#include "engine/HostBridge.h"
#include "engine/Scene.h"

namespace {

// Without a host activity, or when it fails, the offer gives nothing: false then, and nothing escapes.
bool callHost(engine::HostBridge* host, std::string_view method, const std::vector<engine::HostValue>& args) {
    if (!host) return false;
    try {
        host->call(method, args);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void AdsManager::ShowRewardVideo(int index) {
    video_index = index;
    // Set before the call, so a reply that arrives while the host call is still running is
    // accepted.
    video_pending = true;
    if (!callHost(scene().services().host, Host::kRewardVideo, {index})) videoFail();
}

void AdsManager::showInser() {
    callHost(scene().services().host, Host::kInterstitial, {});
}

void AdsManager::videoSuccess() {
    App* app = App::Instance();
    if (video_index == kReliveVideo) {
        app->flow().reliveVideoWatched();
        return;
    }
    if (video_index == kEndVideo) {
        app->flow().endVideoWatched();
        return;
    }
    app->ui_video->videoSuccess();
}

void AdsManager::videoFail() {
    video_pending = false;
    if (App* app = App::Instance(); app && app->screen_flow)
        app->screen_flow->tell(std::string(kVideoFailNotice));
}

void AdsManager::onHostMessage(std::string_view method, std::string_view) {
    if (!video_pending) return;
    if (method == Host::kVideoFail) {
        videoFail();
        return;
    }
    if (method != Host::kVideoSuccess) return;
    // Cleared before the reward is handed out, so a repeated success message pays nothing.
    video_pending = false;
    videoSuccess();
}
