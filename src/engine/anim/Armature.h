#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Tracked.h"
#include "engine/anim/ArmatureData.h"
#include "engine/anim/CompleteListeners.h"
#include "engine/anim/PartPose.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Renderable.h"

namespace engine {

// Plays the named animations of its ArmatureData and draws the posed parts. Its clock runs on scaled
// frame time, so it stands still while the time scale is 0. A finite animation that ends holds its
// last pose and raises "complete" with its name. A template copy keeps the data, the settings and the
// playing state but starts with no complete listeners (see CompleteListeners).
class Armature final : public BehaviourOf<Armature, Renderable> {
public:
    std::shared_ptr<const ArmatureData> data;  // set it before playing
    bool flipX = false;                        // mirrors the whole armature about its origin
    Color color;                               // tint multiplied into every part
    float timeScale = 1.0f;
    // Another armature of the same bones and animations whose pose this one shows, in step and
    // mirrored as it is (an outline behind a figure); while it is there, this one's own play is unused.
    Ref<Armature> poseOf;

    // From the start, with the animation's own play times; a name the data lacks does nothing.
    void play(const std::string& name);
    // As above, `playTimes` passes (0 loops forever).
    void play(const std::string& name, int playTimes);
    // Holds the current pose.
    void stop();
    bool isPlaying() const { return playing_; }
    // The animation playing or last played; empty before any.
    const std::string& currentAnimation() const { return current_; }
    // Seconds into the current pass.
    float passTime() const;

    int addCompleteListener(CompleteListeners::Listener listener) {
        return listeners_.add(std::move(listener));
    }
    void removeCompleteListener(int id) { listeners_.remove(id); }

    // The pose of `part` now; the rest pose when nothing plays.
    PartPose pose(size_t part) const;

    void update() override;
    void draw(RenderContext& ctx) const override;

protected:
    // A box round every pose the data allows.
    std::optional<Rect> boundsThrough(const Affine2D& model) const override;
    bool reshaped() const override;

private:
    const AnimationData* animation() const;
    // The one whose animation and facing are shown: poseOf while it lasts, else this one.
    const Armature& leader() const;
    void poseAll() const;
    // The parts as shown now: from the data's shared poses where the context allows, else posed here.
    const PoseCache::Frame& posed(const RenderContext& ctx) const;
    static void poseInto(const ArmatureData& data, const AnimationData* a, float t,
                         std::vector<PartPose>& poses);
    static void modelsInto(const ArmatureData& data, const std::vector<PartPose>& poses,
                           std::vector<Affine2D>& models);

    std::string current_;
    int animationIndex_ = -1;
    int playTimes_ = 0;
    float time_ = 0.0f;  // seconds since the animation began, over all passes
    bool playing_ = false;
    CompleteListeners listeners_;
    mutable std::vector<PartPose> poses_;                    // for pose()
    mutable PoseCache::Frame own_;                           // reused by draw() when it poses alone
    mutable std::shared_ptr<const ArmatureData> boundData_;  // what the bounds were worked out for
};

}  // namespace engine
