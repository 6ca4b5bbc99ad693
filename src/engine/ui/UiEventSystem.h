#pragma once

namespace engine {

class Scene;

// Placeholder until UI input routing lands.
class UiEventSystem {
public:
    void process(Scene& scene) { (void)scene; }
};

}  // namespace engine
