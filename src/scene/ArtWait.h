#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "scene/ArtLibrary.h"

namespace scene {

// On a screen whose pictures are painted after the first frame: once they are under way, the screen
// opens with them in place, waiting for the rest of the painting if it must, never showing blanks.
class ArtWait final : public engine::BehaviourOf<ArtWait> {
public:
    std::shared_ptr<ArtLibrary> art;

    void onEnable() override {
        // Every screen is enabled once as the scene loads, before anything is painted later.
        if (art && art->restStarted()) art->finish();
    }
};

}  // namespace scene
