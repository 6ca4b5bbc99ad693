/*
 * Advances one animation clock per armature and turns the current clip into part poses, then model
 * matrices, then sprite draws. Playing picks a clip and rewinds the clock, and the frame update
 * moves it and tells listeners when the last pass ends. Poses are computed on demand from the
 * clock, not stored by the update, so a draw or query reflects the time at that moment. An
 * armature with a usable leader takes clip, time and mirroring from it but applies them to its own
 * data.
 */
#include "engine/anim/Armature.h"

#include <cmath>

#include "engine/Scene.h"

namespace engine {

namespace {

PartPose restPose(const ArmaturePart& part) {
    PartPose p;
    p.offset = part.offset;
    p.rotation = part.rotation;
    p.scale = part.scale;
    return p;
}

// A frame outside the list, such as the default -1 or 3 in a list of three, falls back to the
// part's own sprite.
const Sprite* pickSprite(const ArmaturePart& part, int frame) {
    if (frame >= 0 && static_cast<size_t>(frame) < part.frames.size())
        return part.frames[static_cast<size_t>(frame)].get();
    return part.sprite.get();
}

}  // namespace

// Uses the clip's own pass count. An unknown name returns early and leaves the current animation
// playing.
void Armature::play(const std::string& name) {
    if (!data) return;
    int index = data->findAnimation(name);
    if (index < 0) return;
    play(name, data->animation(static_cast<size_t>(index)).playTimes);
}

// Restarts from time 0 even when the same clip is already playing; a negative count is stored as
// 0, which loops forever.
void Armature::play(const std::string& name, int playTimes) {
    if (!data) return;
    int index = data->findAnimation(name);
    if (index < 0) return;
    animationIndex_ = index;
    current_ = name;
    playTimes_ = playTimes < 0 ? 0 : playTimes;
    time_ = 0.0f;
    playing_ = true;
}

// Keeps the clip and its time, so the armature holds its current pose; listeners are not notified.
void Armature::stop() {
    playing_ = false;
}

const AnimationData* Armature::animation() const {
    // The index is checked again because data may have been replaced since play() stored it.
    if (!data || animationIndex_ < 0 || static_cast<size_t>(animationIndex_) >= data->animationCount())
        return nullptr;
    return &data->animation(static_cast<size_t>(animationIndex_));
}

float Armature::passTime() const {
    const AnimationData* a = animation();
    if (!a || a->duration <= 0.0f) return 0.0f;
    // Holds the end pose of a finished run: with duration 2 and 3 passes, time 5 gives 1, but time
    // 6 gives 2, where fmod would jump back to 0.
    if (playTimes_ > 0 && time_ >= a->duration * static_cast<float>(playTimes_)) return a->duration;
    return std::fmod(time_, a->duration);
}

void Armature::update() {
    const AnimationData* a = animation();
    if (!playing_ || !a) return;
    time_ += scene().time().deltaTime() * timeScale;
    if (playTimes_ == 0 || time_ < a->duration * static_cast<float>(playTimes_)) return;
    time_ = a->duration * static_cast<float>(playTimes_);
    // Cleared before listeners run, so a play() made by one of them stays in effect.
    playing_ = false;
    // A copy: a listener may play another animation, which renames current_.
    std::string finished = current_;
    listeners_.notify(finished);
}

PartPose Armature::pose(size_t part) const {
    poseAll();
    return part < poses_.size() ? poses_[part] : PartPose{};
}

// Follows a single link only: the leader's own poseOf is ignored, so two armatures pointing at
// each other cannot recurse.
const Armature& Armature::leader() const {
    const Armature* other = poseOf.get();
    return other && other != this && other->data ? *other : *this;
}

void Armature::poseAll() const {
    if (!data) {
        poses_.clear();
        return;
    }
    const Armature& clock = leader();
    const AnimationData* a = clock.animation();
    poseInto(*data, a, a ? clock.passTime() : 0.0f, poses_);
}

void Armature::poseInto(const ArmatureData& data, const AnimationData* a, float t,
                        std::vector<PartPose>& poses) {
    size_t n = data.partCount();
    poses.resize(n);
    // Starting from rest each time keeps keyed values from accumulating between calls and covers
    // parts without a track.
    for (size_t i = 0; i < n; ++i)
        poses[i] = restPose(data.part(i));
    if (!a) return;
    for (const PartTrack& track : a->tracks) {
        if (track.part < 0 || static_cast<size_t>(track.part) >= n) continue;
        const ArmaturePart& rest = data.part(static_cast<size_t>(track.part));
        PartPose& p = poses[static_cast<size_t>(track.part)];
        // Offset and rotation keys add to the rest pose while scale multiplies it: rest scale 2
        // with key 1.5 gives 3.
        p.offset = rest.offset + sampleKeys(track.offset, t, Vec2{});
        p.rotation = rest.rotation + sampleKeys(track.rotation, t, 0.0f);
        Vec2 s = sampleKeys(track.scale, t, Vec2{1.0f, 1.0f});
        p.scale = {rest.scale.x * s.x, rest.scale.y * s.y};
        p.alpha = sampleKeys(track.alpha, t, 1.0f);
        p.frame = sampleKeys(track.sprite, t, -1);
    }
}

void Armature::modelsInto(const ArmatureData& data, const std::vector<PartPose>& poses,
                          std::vector<Affine2D>& models) {
    size_t n = poses.size();
    models.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const PartPose& p = poses[i];
        Affine2D local = Affine2D::translate(p.offset) * Affine2D::rotate(p.rotation) *
                         Affine2D::scale(p.scale.x, p.scale.y);
        int parent = data.part(i).parent;
        // Reads the parent's finished matrix, so a parent must have a lower index than its
        // children.
        models[i] = parent >= 0 ? models[static_cast<size_t>(parent)] * local : local;
    }
}

std::optional<Rect> Armature::boundsThrough(const Affine2D& m) const {
    if (!data) return std::nullopt;
    // The Frobenius norm bounds how far the object's transform can stretch any direction.
    float stretch = std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
    // A reach of 10 under uniform scale 2 gives a stretch of about 2.83 and a half-side of about
    // 28.3, looser than the exact 20 but enough for any rotation.
    float r = data->reach() * stretch;
    return Rect{m.tx - r, m.ty - r, 2.0f * r, 2.0f * r};
}

// Answers true once per change of data, since asking also records the data as seen.
bool Armature::reshaped() const {
    if (data == boundData_) return false;
    boundData_ = data;
    return true;
}

const PoseCache::Frame& Armature::posed(const RenderContext& ctx) const {
    const Armature& clock = leader();
    const AnimationData* a = clock.animation();
    const float t = a ? clock.passTime() : 0.0f;
    // The clip of another data is not the cache's to key by: an outline poses alone.
    if (!ctx.sharedPoses || clock.data != data) {
        poseInto(*data, a, t, own_.poses);
        modelsInto(*data, own_.poses, own_.models);
        return own_;
    }
    PoseCache& cache = data->poseCache();
    if (const PoseCache::Frame* kept = cache.find(a, t)) return *kept;
    PoseCache::Frame& frame = cache.claim(a, t);
    poseInto(*data, a, t, frame.poses);
    modelsInto(*data, frame.poses, frame.models);
    return frame;
}

void Armature::draw(RenderContext& ctx) const {
    if (!data) return;
    const PoseCache::Frame& frame = posed(ctx);
    Affine2D root = ctx.modelOf(gameObject());
    // Mirrors in the armature's own space, before the object's transform: a part at x 3 moves to
    // -3.
    if (leader().flipX) root = root * Affine2D::scale(-1.0f, 1.0f);
    for (int index : data->drawOrder()) {
        size_t i = static_cast<size_t>(index);
        const ArmaturePart& part = data->part(i);
        const PartPose& pose = frame.poses[i];
        const Sprite* sprite = pickSprite(part, pose.frame);
        // Skips this part alone; its children have their own alpha and already hold complete
        // matrices.
        if (!sprite || pose.alpha <= 0.0f) continue;
        Color tint = color;
        tint.a *= pose.alpha;
        ctx.drawSprite(sprite, root * frame.models[i], sprite->worldSize(),
                       part.pivot.value_or(sprite->pivot), tint);
    }
}

}  // namespace engine
