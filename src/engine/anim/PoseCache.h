#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/PartPose.h"
#include "engine/render/Affine2D.h"

namespace engine {

// The last few moments of an armature data's clips that were posed, kept for the other armatures of
// that data which show the same moment: a crowd born together walks in step and is posed once. A copy
// starts empty, and the data empties it whenever its parts or clips change.
class PoseCache {
public:
    // The parts of one armature at one moment of one clip (none: the rest pose).
    struct Frame {
        const AnimationData* animation = nullptr;
        float time = 0.0f;
        bool filled = false;
        std::vector<PartPose> poses;
        std::vector<Affine2D> models;  // part to armature
    };
    static constexpr size_t kFrames = 8;

    PoseCache() = default;
    PoseCache(const PoseCache&) {}
    PoseCache& operator=(const PoseCache&) {
        clear();
        return *this;
    }

    // The kept frame of `animation` at `time`, or none.
    const Frame* find(const AnimationData* animation, float time) const {
        for (const Frame& f : frames_)
            if (f.filled && f.animation == animation && f.time == time) return &f;
        return nullptr;
    }
    // A frame to fill for them, in place of the one kept longest.
    Frame& claim(const AnimationData* animation, float time) {
        Frame& f = frames_[next_];
        next_ = (next_ + 1) % kFrames;
        f.animation = animation;
        f.time = time;
        f.filled = true;
        return f;
    }
    void clear() {
        for (Frame& f : frames_)
            f.filled = false;
    }

private:
    std::array<Frame, kFrames> frames_;
    size_t next_ = 0;
};

}  // namespace engine
