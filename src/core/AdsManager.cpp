#include "core/AdsManager.h"

#include <exception>
#include <vector>

#include "battle/UI_End.h"
#include "battle/UI_Relive.h"
#include "core/App.h"
#include "core/UI_Video.h"
#include "engine/HostBridge.h"
#include "engine/Scene.h"

namespace {

// Without a host activity, or when it fails, the offer simply gives nothing.
void callHost(engine::HostBridge* host, std::string_view method, const std::vector<engine::HostValue>& args) {
    if (!host) return;
    try {
        host->call(method, args);
    } catch (const std::exception&) {
        // Dropped: the game goes on as if the call had been made.
    }
}

}  // namespace

void AdsManager::ShowRewardVideo(int index) {
    video_index = index;
    video_pending = true;
    callHost(scene().services().host, Host::kRewardVideo, {index});
}

void AdsManager::showInser() {
    callHost(scene().services().host, Host::kInterstitial, {});
}

void AdsManager::videoSuccess() {
    App* app = App::Instance();
    if (video_index == kReliveVideo) {
        app->ui_relive->videoSuccess();
        return;
    }
    if (video_index == kEndVideo) {
        app->ui_end->videoSuccess();
        return;
    }
    app->ui_video->videoSuccess();
}

void AdsManager::onHostMessage(std::string_view method, std::string_view) {
    if (method != Host::kVideoSuccess || !video_pending) return;
    video_pending = false;
    videoSuccess();
}
