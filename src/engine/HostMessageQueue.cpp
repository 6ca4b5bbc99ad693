/*
 * Hands queued host messages to the first active object of the given name, searched depth first
 * from the scene's root.
 */
#include "engine/HostMessageQueue.h"

#include "engine/Behaviour.h"
#include "engine/Scene.h"

namespace engine {

namespace {
GameObject* findActiveByName(GameObject& at, const std::string& name) {
    // An inactive object hides its whole subtree from the search.
    if (!at.activeInHierarchy()) return nullptr;
    if (at.name() == name) return &at;
    for (GameObject* c : at.children())
        if (GameObject* hit = findActiveByName(*c, name)) return hit;
    return nullptr;
}
}  // namespace

void HostMessageQueue::deliver(Scene& scene) {
    if (pending_.empty()) return;
    std::vector<Message> batch;
    // Messages posted by a handler land in the emptied queue and wait for the next delivery, so
    // this loop always ends.
    batch.swap(pending_);
    for (const Message& m : batch) {
        GameObject* target = findActiveByName(scene.root(), m.objectName);
        if (!target) continue;
        for (size_t i = 0; i < target->behaviourCount(); ++i) {
            Behaviour* b = target->behaviour(i);
            if (b->isActiveAndEnabled()) b->onHostMessage(m.method, m.message);
        }
    }
}

}  // namespace engine
