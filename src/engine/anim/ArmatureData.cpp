/*
 * Stores an armature's parts and animations and works out the radius that bounds its drawing.
 * Parts go in with parents before children, so a walk up the parent chain moves to lower indices
 * and ends. Adding a part or an animation drops the cached radius and the shared poses, and
 * reach() measures again when next asked.
 */
#include "engine/anim/ArmatureData.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

int ArmatureData::addPart(ArmaturePart part) {
    int index = static_cast<int>(parts_.size());
    assert(part.parent < index && "a part's parent must be added before it");
    // Where assert is compiled out, a part with a bad parent becomes a root, which keeps the
    // parent chain free of cycles.
    if (part.parent >= index) part.parent = -1;
    parts_.push_back(std::move(part));
    reach_ = -1.0f;
    poseCache_.clear();
    drawOrder_.push_back(index);
    // The new index goes in last and the sort is stable, so draw orders 0, 5, 0 give parts 0, 2,
    // 1.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [this](int a, int b) { return parts_[a].drawOrder < parts_[b].drawOrder; });
    return index;
}

int ArmatureData::findPart(std::string_view name) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].name == name) return static_cast<int>(i);
    return -1;
}

ArmatureData ArmatureData::reskinned(const std::function<void(ArmaturePart&)>& skin) const {
    ArmatureData copy = *this;
    for (ArmaturePart& part : copy.parts_)
        skin(part);
    // The copy brought along a radius measured with the old sprites; its pose cache already starts
    // empty.
    copy.reach_ = -1.0f;
    return copy;
}

void ArmatureData::addAnimation(AnimationData animation) {
    reach_ = -1.0f;
    // Cached frames are matched by the animation's address, which may hold other keys after a
    // replacement or move when the vector grows.
    poseCache_.clear();
    int existing = findAnimation(animation.name);
    if (existing >= 0) {
        animations_[static_cast<size_t>(existing)] = std::move(animation);
        return;
    }
    animations_.push_back(std::move(animation));
}

int ArmatureData::findAnimation(std::string_view name) const {
    for (size_t i = 0; i < animations_.size(); ++i)
        if (animations_[i].name == name) return static_cast<int>(i);
    return -1;
}

namespace {

// Farthest corner of a sprite from its pivot, in world units at scale 1.
float spriteExtent(const Sprite* sprite, const std::optional<Vec2>& partPivot) {
    if (!sprite) return 0.0f;
    Vec2 size = sprite->worldSize();
    Vec2 pivot = partPivot.value_or(sprite->pivot);
    // The farther side of the pivot counts: a 4 by 8 sprite with pivot (0.25, 0.5) gives x = 3, y
    // = 4 and an extent of 5.
    float x = std::max(pivot.x, 1.0f - pivot.x) * size.x;
    float y = std::max(pivot.y, 1.0f - pivot.y) * size.y;
    return std::sqrt(x * x + y * y);
}

float largestScale(Vec2 s) {
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

}  // namespace

float ArmatureData::reach() const {
    if (reach_ < 0.0f) reach_ = computeReach();
    return reach_;
}

float ArmatureData::computeReach() const {
    // Keys interpolate linearly, so the farthest offset and the largest scale of a part lie on keys.
    const size_t n = parts_.size();
    // Seeded from the rest pose, which still shows in animations that have no track for the part.
    std::vector<float> offset(n);
    std::vector<float> scale(n);
    for (size_t i = 0; i < n; ++i) {
        offset[i] = parts_[i].offset.length();
        scale[i] = largestScale(parts_[i].scale);
    }
    for (const AnimationData& a : animations_) {
        for (const PartTrack& t : a.tracks) {
            if (t.part < 0 || static_cast<size_t>(t.part) >= n) continue;
            const ArmaturePart& rest = parts_[static_cast<size_t>(t.part)];
            for (const auto& k : t.offset)
                offset[static_cast<size_t>(t.part)] =
                    std::max(offset[static_cast<size_t>(t.part)], (rest.offset + k.value).length());
            for (const auto& k : t.scale)
                scale[static_cast<size_t>(t.part)] =
                    std::max(scale[static_cast<size_t>(t.part)],
                             largestScale({rest.scale.x * k.value.x, rest.scale.y * k.value.y}));
        }
    }
    float reach = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const ArmaturePart& part = parts_[i];
        // Rotation is left out because it keeps distances. An extent of 5 under offset 2, scale 1
        // gives 7, and a parent with offset 1, scale 2 makes it 15.
        float r = spriteExtent(part.sprite.get(), part.pivot);
        for (const SpritePtr& f : part.frames)
            r = std::max(r, spriteExtent(f.get(), part.pivot));
        // Out through the chain of parents: each moves a point by at most its offset and scales it.
        for (int at = static_cast<int>(i); at >= 0; at = parts_[static_cast<size_t>(at)].parent)
            r = offset[static_cast<size_t>(at)] + scale[static_cast<size_t>(at)] * r;
        reach = std::max(reach, r);
    }
    return reach;
}

}  // namespace engine
