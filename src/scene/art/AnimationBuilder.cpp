/*
 * Turns keys timed as fractions into keyframes scaled by the animation's length, stored per part
 * in one AnimationData. Each call replaces that part's whole channel, so all keys of a channel go
 * into one call. frames() ignores easing, because picture numbers cannot be blended.
 */
#include "scene/art/AnimationBuilder.h"

namespace scene {

using engine::Keyframe;
using engine::Vec2;

namespace {

constexpr int kEaseSteps = 4;

// Smoothstep for t in 0..1, flat at both ends: 0.25 gives about 0.16, 0.5 gives 0.5 and 0.75 gives
// about 0.84.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

float blend(float a, float b, float t) {
    return a + (b - a) * t;
}

Vec2 blend(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

AnimationBuilder::AnimationBuilder(std::string name, float seconds, int playTimes) {
    data_.name = std::move(name);
    data_.duration = seconds;
    data_.playTimes = playTimes;
}

AnimationBuilder& AnimationBuilder::eased(bool on) {
    eased_ = on;
    return *this;
}

// Eased, n keys become 4n - 3. With length 2, the keys (0, 0) and (0.5, 90) give times 0, 0.25,
// 0.5, 0.75, 1 and values of about 0, 14, 45, 76, 90.
template <class T>
std::vector<Keyframe<T>> AnimationBuilder::keys(const std::vector<std::pair<float, T>>& in) const {
    std::vector<Keyframe<T>> out;
    float length = data_.duration;
    for (size_t i = 0; i < in.size(); ++i) {
        out.push_back({in[i].first * length, in[i].second});
        // The last key has no next pose to ease towards, so a single key stays single.
        if (!eased_ || i + 1 == in.size()) continue;
        // Linear keys in between that follow a smoothstep: slow out of a pose, slow into the next.
        for (int step = 1; step < kEaseSteps; ++step) {
            float f = static_cast<float>(step) / kEaseSteps;
            float time = blend(in[i].first, in[i + 1].first, f) * length;
            out.push_back({time, blend(in[i].second, in[i + 1].second, smooth(f))});
        }
    }
    return out;
}

AnimationBuilder& AnimationBuilder::rotate(int part, const Floats& k) {
    data_.track(part).rotation = keys(k);
    return *this;
}

AnimationBuilder& AnimationBuilder::move(int part, const Points& k) {
    data_.track(part).offset = keys(k);
    return *this;
}

AnimationBuilder& AnimationBuilder::scale(int part, const Points& k) {
    data_.track(part).scale = keys(k);
    return *this;
}

AnimationBuilder& AnimationBuilder::fade(int part, const Floats& k) {
    data_.track(part).alpha = keys(k);
    return *this;
}

AnimationBuilder& AnimationBuilder::frames(int part, const std::vector<std::pair<float, int>>& k) {
    std::vector<Keyframe<int>> out;
    for (const auto& [time, frame] : k)
        out.push_back({time * data_.duration, frame});
    data_.track(part).sprite = std::move(out);
    return *this;
}

}  // namespace scene
