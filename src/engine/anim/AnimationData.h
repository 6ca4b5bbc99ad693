#pragma once

#include <string>
#include <vector>

#include "engine/anim/PartTrack.h"

namespace engine {

// A named animation of an armature.
struct AnimationData {
    std::string name;
    float duration = 1.0f;  // seconds of one pass
    int playTimes = 0;      // passes when played with its own setting; 0 loops forever
    std::vector<PartTrack> tracks;

    // The track of `part`, added empty when there is none yet.
    PartTrack& track(int part) {
        for (PartTrack& t : tracks)
            if (t.part == part) return t;
        PartTrack& added = tracks.emplace_back();
        added.part = part;
        return added;
    }
};

}  // namespace engine
