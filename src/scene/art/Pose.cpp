/*
 * Walks evenly spaced angles round an ellipse in the pose's own axes and maps each point through
 * at(), so the outline turns and scales with the pose.
 */
#include "scene/art/Pose.h"

#include <cmath>

namespace scene {

std::vector<engine::Vec2> Pose::ellipse(engine::Vec2 centre, engine::Vec2 radii, int points) const {
    std::vector<engine::Vec2> outline;
    outline.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        float t = 2.0f * engine::kPi * static_cast<float>(i) / static_cast<float>(points);
        outline.push_back(at(centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)));
    }
    return outline;
}

}  // namespace scene
