#pragma once

namespace engine {

// Placeholder until tweens land.
class TweenManager {
public:
    void update(float scaledDt, float unscaledDt) {
        (void)scaledDt;
        (void)unscaledDt;
    }
};

}  // namespace engine
