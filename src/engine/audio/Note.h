#pragma once

namespace engine {

// One note of a tune, in beats from the start of the loop.
struct Note {
    float beat = 0.0f;
    float beats = 1.0f;  // held length
    int degree = 0;      // in the track's scale
    float velocity = 1.0f;
};

}  // namespace engine
