#include "engine/audio/Envelope.h"

namespace engine {

namespace {

float gate(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    float intoDecay = t - e.attack;
    if (intoDecay < e.decay) return 1.0f - (1.0f - e.sustain) * intoDecay / e.decay;
    return e.sustain;
}

}  // namespace

float Envelope::level(float t, float held) const {
    if (t < 0.0f) return 0.0f;
    if (t < held) return gate(*this, t);
    if (release <= 0.0f) return 0.0f;
    float r = (t - held) / release;
    if (r >= 1.0f) return 0.0f;
    // A squared fall sounds like a string dying away rather than a fader.
    float fall = 1.0f - r;
    return gate(*this, held) * fall * fall;
}

}  // namespace engine
