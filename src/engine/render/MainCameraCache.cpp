/*
 * Finds a scene's camera cache on its root; markStale() can ignore a missing one because a new
 * cache starts out stale.
 */
#include "engine/render/MainCameraCache.h"

#include "engine/Scene.h"

namespace engine {

MainCameraCache& MainCameraCache::of(Scene& scene) {
    GameObject& root = scene.root();
    if (auto* cache = root.getComponent<MainCameraCache>()) return *cache;
    return *root.addComponent<MainCameraCache>();
}

void MainCameraCache::markStale(Scene& scene) {
    if (auto* cache = scene.root().getComponent<MainCameraCache>()) cache->stale = true;
}

}  // namespace engine
