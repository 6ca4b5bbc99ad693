/*
 * Creates tweens, steps them once a frame and recycles the ended ones. The factory methods go
 * through create(), which lists the tween and shares it with the returned handle. update()
 * advances the live tweens, marks those that finish or lose their target, and leaves removal to
 * compact() at its end, so indices hold while callbacks run.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/Tween.h"

namespace engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() = default;

std::shared_ptr<Tween> TweenManager::create(GameObject* object, float duration, Tween::Property property,
                                            Vec3 to) {
    std::shared_ptr<Tween> t;
    // A recycled tween is reset to defaults as a whole, so no state, delay or pause flag carries
    // over from its last use.
    if (spare_.empty()) {
        t = std::make_shared<Tween>();
    } else {
        t = std::move(spare_.back());
        spare_.pop_back();
        *t = Tween{};
    }
    t->object = object;
    // A negative duration becomes 0, which finishes on the first advance.
    t->duration = std::max(duration, 0.0f);
    t->property = property;
    t->to = to;
    tweens_.push_back(t);
    return t;
}

TweenHandle TweenManager::move(GameObject& target, Vec3 worldTo, float duration) {
    return TweenHandle(create(&target, duration, Tween::Property::Position, worldTo));
}

TweenHandle TweenManager::localMoveY(GameObject& target, float toY, float duration) {
    return TweenHandle(create(&target, duration, Tween::Property::LocalY, {toY, 0, 0}));
}

TweenHandle TweenManager::scale(GameObject& target, Vec3 to, float duration) {
    return TweenHandle(create(&target, duration, Tween::Property::Scale, to));
}

TweenHandle TweenManager::rotate(GameObject& target, float toDegrees, float duration) {
    return TweenHandle(create(&target, duration, Tween::Property::Rotation, {toDegrees, 0, 0}));
}

TweenHandle TweenManager::fade(CanvasGroup& group, float toAlpha, float duration) {
    auto t = create(nullptr, duration, Tween::Property::Alpha, {toAlpha, 0, 0});
    t->group = &group;
    return TweenHandle(std::move(t));
}

TweenHandle TweenManager::value(float from, float to, float duration, std::function<void(float)> setter,
                                Tracked* owner) {
    auto t = create(nullptr, duration, Tween::Property::Value, {to, 0, 0});
    t->from.x = from;
    t->setter = std::move(setter);
    // Stored separately because the reference alone can't tell an owner that was destroyed from
    // one never given.
    t->hasOwner = owner != nullptr;
    t->owner = owner;
    return TweenHandle(std::move(t));
}

void TweenManager::killAll(GameObject& target) {
    // Only marks them, leaving the list as it is, so a callback may call this in the middle of
    // update().
    for (auto& t : tweens_)
        if (t->isAlive() && t->targets(target)) t->state = Tween::State::Killed;
}

size_t TweenManager::count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return t->isAlive() && t->hasTarget(); }));
}

void TweenManager::update(float scaledDt, float unscaledDt) {
    // By index and only over the tweens of the frame's start: callbacks may add tweens, which can move
    // the vector, but each Tween stays where it is on the heap.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (!t.isAlive()) continue;
        // Tested before the pause flag, so a paused tween also dies with its target.
        if (!t.hasTarget()) {
            t.state = Tween::State::Killed;
            continue;
        }
        if (t.paused) continue;
        // The setter runs inside advance() and may kill this tween; the second check then keeps it
        // from completing.
        if (!t.advance(t.unscaled ? unscaledDt : scaledDt) || !t.isAlive()) continue;
        // Set before the callback, which therefore sees isComplete() as true and can't turn the
        // tween into a killed one.
        t.state = Tween::State::Complete;
        // Moved out first: the callback may set a new one on this very tween through a handle.
        std::function<void()> done = std::move(t.completion);
        t.completion = nullptr;
        if (done) done();
    }
    compact();
}

// Closes the gaps in place and keeps the order: with A alive, B ended and C alive, C moves to
// index 1 and the list shrinks to 2.
void TweenManager::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<Tween>& t = tweens_[i];
        if (t->isAlive()) {
            if (kept != i) tweens_[kept] = std::move(t);
            ++kept;
            continue;
        }
        t->release();
        // A count of 1 means no handle is left. A tween still held is not reused, or its old
        // handle would start steering a stranger; it is freed with its last handle.
        if (t.use_count() == 1) spare_.push_back(std::move(t));
    }
    tweens_.resize(kept);
}

}  // namespace engine
