#pragma once

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {

class Camera;

// Remembers a scene's main camera between look-ups. It sits on the scene's root, so each scene keeps
// its own; cameras mark it stale when they switch on or off.
class MainCameraCache final : public BehaviourOf<MainCameraCache> {
public:
    Ref<Camera> camera;
    bool stale = true;

    // The cache of `scene`, made on first use.
    static MainCameraCache& of(Scene& scene);
    // Makes no cache: the scene may be tearing down.
    static void markStale(Scene& scene);
};

}  // namespace engine
