#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/MusicLoop.h"
#include "engine/audio/Tone.h"

namespace engine {

// Makes sound from code: mono float buffers at one sample rate, turned into 16-bit clips by toPcm().
// Noise comes from the synth's own seeded generator, so a render is the same on every device.
class Synth {
public:
    static constexpr int kDefaultRate = 44100;

    explicit Synth(int sampleRate = kDefaultRate, uint32_t seed = 0x2545F491u);

    int sampleRate() const { return sampleRate_; }
    // Samples in `seconds`, rounded to the nearest.
    size_t samples(float seconds) const;

    // One sound from silence to silence, its release included.
    std::vector<float> render(const Tone& tone);
    // Adds `tone` into `into` from sample `at`. With `wrap`, what runs past the end goes on from the
    // start (loops); without, it is cut at the end.
    void add(std::vector<float>& into, const Tone& tone, size_t at, bool wrap = false);
    // Adds `sound` times `gain` into `into` from sample `at`, growing `into` when `sound` runs past it
    // (unless `wrap`, as for add()).
    static void mix(std::vector<float>& into, const std::vector<float>& sound, size_t at, float gain = 1.0f,
                    bool wrap = false);

    // Feedback echo: a first repeat `delaySeconds` late at `wet`, each further one `feedback` times the
    // last. With `wrap` the repeats circle round the buffer (loops); without, the buffer grows until
    // they have died away.
    void echo(std::vector<float>& buffer, float delaySeconds, float feedback, float wet,
              bool wrap = false) const;
    // One-pole low-pass that softens bright waves above `cutoffHz`.
    void lowPass(std::vector<float>& buffer, float cutoffHz, bool wrap = false) const;
    // Scales the buffer so that its loudest sample is `peak`; silence stays silence.
    static void normalize(std::vector<float>& buffer, float peak);

    // A loop of exactly the tune's beats (the length rounded to a whole sample), every tail and echo
    // carried round the seam, normalised to its peak, and turned so that it starts on an upward zero
    // crossing near its first beat: the last sample leads into the first without a click.
    std::vector<float> renderLoop(const MusicLoop& loop);
    // Turns a looping buffer to start at the upward zero crossing nearest its start; returns the
    // samples moved. A buffer that never crosses zero is faded in and out over a few samples instead.
    static size_t alignToZeroCrossing(std::vector<float>& loop);

    // 16-bit samples; levels near full scale are rounded off softly instead of clipping hard.
    static std::vector<int16_t> toPcm(const std::vector<float>& buffer, float gain = 1.0f);

private:
    float oscillate(Waveform wave, double phase, double step, float duty, bool newCycle);
    float nextNoise();

    int sampleRate_;
    uint32_t noiseState_;
    float heldNoise_ = 0.0f;
};

}  // namespace engine
