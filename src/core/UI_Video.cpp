#include "core/UI_Video.h"

void UI_Video::show(int t_index, std::function<void()> action) {
    video_index = t_index;
    video_action = std::move(action);
    gameObject().setActive(true);
}
void UI_Video::btnVideo(int) {}
void UI_Video::videoSuccess() {}
