/*
 * Changes the two saved volumes one step at a time. Each press saves the new value, applies both
 * volumes and redraws both rows from the save, so the panel holds no copy of its own.
 */
#include "screens/UI_Set.h"

#include <algorithm>
#include <string>

#include "core/App.h"
#include "core/SavedKey.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_Set::show() {
    gameObject().setActive(true);
    dealUI();
}

void UI_Set::dealUI() {
    showRow(Row::kMusic, App::music_volume());
    showRow(Row::kEffects, App::effects_volume());
}

void UI_Set::btnMusic(int index) {
    App::set_music_volume(stepped(App::music_volume(), index));
    App::Instance()->applyVolumes();
    dealUI();
}

void UI_Set::btnEffects(int index) {
    App::set_effects_volume(stepped(App::effects_volume(), index));
    App::Instance()->applyVolumes();
    dealUI();
}

void UI_Set::btnClose() {
    gameObject().setActive(false);
}

// The clamp keeps a step down at 0 and a step up at kVolumeSteps without effect.
int UI_Set::stepped(int volume, int index) {
    if (index != 0 && index != 1) return volume;
    return std::clamp(volume + (index == 1 ? 1 : -1), 0, SavedKey::kVolumeSteps);
}

void UI_Set::showRow(int row, int volume) {
    const float share = static_cast<float>(volume) / SavedKey::kVolumeSteps;
    // Multiplied before the integer division, because dividing first would give 0 for every volume
    // below full.
    if (txt_volume[row]) txt_volume[row]->text = std::to_string(volume * 100 / SavedKey::kVolumeSteps) + "%";
    if (img_volume[row]) img_volume[row]->fillAmount = share;
}
