/*
 * Ready-made instruments, each a default tone with some fields changed and returned by value, so a
 * caller can adjust its own. The melodic ones set no frequency or duration here, while the drum
 * and the hat set both.
 */
#include "engine/audio/Tone.h"

namespace engine {

Tone Tone::pluck() {
    Tone t;
    t.wave = Waveform::Triangle;
    t.volume = 0.5f;
    t.fmRatio = 2.0f;
    t.fmIndex = 1.6f;
    t.envelope = {0.002f, 0.35f, 0.15f, 0.3f};
    return t;
}

Tone Tone::flute() {
    Tone t;
    t.wave = Waveform::Sine;
    t.volume = 0.35f;
    t.vibratoDepth = 0.15f;
    t.vibratoRate = 5.5f;
    t.fmRatio = 1.0f;
    t.fmIndex = 0.4f;
    t.envelope = {0.06f, 0.1f, 0.8f, 0.18f};
    return t;
}

Tone Tone::bass() {
    Tone t;
    t.wave = Waveform::Triangle;
    t.volume = 0.45f;
    t.envelope = {0.01f, 0.2f, 0.6f, 0.12f};
    return t;
}

Tone Tone::bell() {
    Tone t;
    t.wave = Waveform::Sine;
    t.volume = 0.35f;
    t.fmRatio = 3.5f;
    t.fmIndex = 2.0f;
    // With sustain at 0 the bell fades out within its decay, even if held longer.
    t.envelope = {0.002f, 0.8f, 0.0f, 0.9f};
    return t;
}

Tone Tone::drum() {
    Tone t;
    t.wave = Waveform::Sine;
    t.frequency = 110.0f;
    t.duration = 0.12f;
    t.volume = 0.8f;
    // Drops an octave over the held time, from 110 to 55 Hz.
    t.slide = -12.0f;
    t.envelope = {0.001f, 0.12f, 0.0f, 0.08f};
    return t;
}

Tone Tone::hat() {
    Tone t;
    t.wave = Waveform::Noise;
    t.frequency = 0.0f;
    t.duration = 0.03f;
    t.volume = 0.25f;
    t.envelope = {0.001f, 0.03f, 0.0f, 0.03f};
    return t;
}

}  // namespace engine
