#include "core/AdsManager.h"

void AdsManager::ShowRewardVideo(int index) {
    video_index = index;
}
void AdsManager::showInser() {}
void AdsManager::videoSuccess() {}
void AdsManager::onHostMessage(std::string_view, std::string_view) {}
