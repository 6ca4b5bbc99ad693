#include "engine/Behaviour.h"

#include "engine/Scene.h"

namespace engine {

// A copy keeps the field values and the enabled flag; it belongs to no object until attached.
Behaviour::Behaviour(const Behaviour& other)
    : Tracked(other), enabled_(other.enabled_), renderRole_(other.renderRole_) {}

Behaviour::~Behaviour() = default;

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!awake_ || !owner_ || !owner_->activeInHierarchy()) return;
    if (enabled && !enabledNotified_) {
        enabledNotified_ = true;
        onEnable();
    } else if (!enabled && enabledNotified_) {
        enabledNotified_ = false;
        onDisable();
    }
}

SequenceHandle Behaviour::startSequence(Sequence sequence) {
    if (!owner_ || !owner_->activeInHierarchy()) return {};  // an inactive object runs no sequences
    Scene& s = scene();
    return s.sequences().start(this, std::move(sequence), s.time().frameCount(), s.time().time());
}

void Behaviour::stopSequence(SequenceHandle& handle) {
    if (handle && hasScene()) scene().sequences().stop(handle.id);
    handle = {};
}

void Behaviour::stopAllSequences() {
    if (hasScene()) scene().sequences().stopOwnedBy(this);
}

void Behaviour::destroy() {
    if (destroyRequested_) return;
    destroyRequested_ = true;
    if (hasScene()) scene().requestDestroy(this);
}

}  // namespace engine
