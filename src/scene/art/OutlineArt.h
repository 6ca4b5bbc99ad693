#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/ArmatureData.h"

namespace scene {

// A figure's silhouette grown by a few pixels all round, for an outline drawn behind it: every part's
// picture as a white shape of its coverage, spread by `growPixels`, on a texture of its own, with the
// same bones and animations (an Armature shows it in step with the figure through poseOf). The part
// named `skip` (the cast shadow) is left out.
class OutlineArt {
public:
    static constexpr int kSheetWidth = 1024;

    static std::shared_ptr<engine::ArmatureData> silhouette(const engine::ArmatureData& figure,
                                                            int growPixels, std::string_view skip);
};

}  // namespace scene
