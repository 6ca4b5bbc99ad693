#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Tracked.h"

// The cover (title) screen: start, and the sound switch whose two faces show the current setting.
class UI_Cover final : public engine::BehaviourOf<UI_Cover> {
public:
    engine::Ref<engine::GameObject> btn_set_on;   // shown while sound is on; pressing it turns sound off
    engine::Ref<engine::GameObject> btn_set_off;  // shown while sound is off

    // Opens the cover and starts the menu music when sound is on.
    void show();
    void dealSet();
    // 1: sound on and music; 0: sound off and silence; any other value changes nothing.
    void btnSet(int index);
    // Fades over to the main menu; the music already plays, so the menu does not restart it.
    void btnStart();
};
