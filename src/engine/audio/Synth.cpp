/*
 * Builds sound by summing into float buffers: add() works out loudness, pitch and waveform for
 * each sample, render() does so for one tone, and renderLoop() for a whole tune before it applies
 * echo, peak level and seam. Buffers may go beyond 1 on the way, as only toPcm() limits them. The
 * noise state runs on from call to call, so a noisy sound depends on what the same synth rendered
 * before it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kSilence = 1e-4f;    // echoes below this are dropped
constexpr size_t kFadeSamples = 64;  // for loops that never cross zero
constexpr float kSoftKnee = 0.9f;

// Band-limited step correction, so square and saw waves do not alias into a buzz.
double polyBlep(double t, double dt) {
    // t is the place in the cycle and dt the part of a cycle one sample covers. The correction
    // climbs from -1 to 0 just after the jump at 0 and from 0 to 1 just before it; elsewhere it is
    // zero.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap01(double x) {
    return x - std::floor(x);
}

// Rises from 0 like a sine: 0, 1 at a quarter, -1 at three quarters.
double triangle(double p) {
    if (p < 0.25) return 4.0 * p;
    if (p < 0.75) return 2.0 - 4.0 * p;
    return 4.0 * p - 4.0;
}

float softClip(float x) {
    float a = std::fabs(x);
    // Only the part above the knee is bent, and tanh keeps it within the remaining 0.1: an input
    // of 1.0 comes out near 0.976. The slope is 1 on both sides of the knee, so the curve has no
    // corner there.
    if (a <= kSoftKnee) return x;
    float over = (a - kSoftKnee) / (1.0f - kSoftKnee);
    float rounded = kSoftKnee + (1.0f - kSoftKnee) * std::tanh(over);
    return x < 0.0f ? -rounded : rounded;
}

}  // namespace

// A zero seed is replaced because the xorshift steps would turn zero into zero for good.
Synth::Synth(int sampleRate, uint32_t seed)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultRate), noiseState_(seed ? seed : 1u) {}

size_t Synth::samples(float seconds) const {
    if (seconds <= 0.0f) return 0;
    return static_cast<size_t>(std::llround(static_cast<double>(seconds) * sampleRate_));
}

float Synth::nextNoise() {
    // xorshift32: tiny, and the same everywhere, unlike the standard distributions.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

float Synth::oscillate(Waveform wave, double phase, double step, float duty, bool newCycle) {
    double p = wrap01(phase);
    switch (wave) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * p));
        case Waveform::Triangle:
            return static_cast<float>(triangle(p));
        case Waveform::Saw:
            // Subtracted, because the saw drops at the wrap; the square below adds it where it
            // rises.
            return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, step));
        case Waveform::Square: {
            double d = std::clamp(static_cast<double>(duty), 0.01, 0.99);
            // The second correction is shifted so that its jump lies at d, where the wave falls.
            double v = (p < d ? 1.0 : -1.0) + polyBlep(p, step) - polyBlep(wrap01(p + 1.0 - d), step);
            return static_cast<float>(v);
        }
        case Waveform::Noise:
            // The random value is held for a whole cycle, so a lower frequency gives coarser
            // noise.
            if (newCycle) heldNoise_ = nextNoise();
            return heldNoise_;
    }
    return 0.0f;
}

void Synth::add(std::vector<float>& into, const Tone& tone, size_t at, bool wrap) {
    const size_t n = samples(tone.length());
    const size_t size = into.size();
    if (size == 0) return;
    const double rate = static_cast<double>(sampleRate_);
    const float held = std::max(tone.duration, 0.0f);
    const bool whiteNoise =
        tone.wave == Waveform::Noise && (tone.frequency <= 0.0f || tone.frequency >= rate);
    double phase = 0.0;
    // No real cycle is -1, so the first sample counts as a new one and noise starts with a fresh
    // value.
    double lastCycle = -1.0;
    for (size_t i = 0; i < n; ++i) {
        size_t at_i = at + i;
        if (at_i >= size) {
            if (!wrap) return;
            at_i %= size;
        }
        float t = static_cast<float>(i / rate);
        float level = tone.envelope.level(t, held);
        // The slide grows evenly while the note is held and stays complete through the release.
        float semis = tone.slide * (held > 0.0f ? std::min(t / held, 1.0f) : 1.0f);
        if (tone.vibratoDepth != 0.0f)
            semis += tone.vibratoDepth * static_cast<float>(std::sin(kTwoPi * tone.vibratoRate * t));
        // Most notes never bend: spare them the power per sample.
        double freq = semis == 0.0f ? tone.frequency : tone.frequency * std::exp2(semis / 12.0f);
        // Half a cycle per sample is the highest pitch the sample rate can carry.
        double step = std::clamp(freq / rate, 0.0, 0.5);
        // Modulation shifts only the point where the wave is read; the running phase is left
        // alone. Its depth follows the envelope, so the tone grows plainer as it fades.
        double modulated = phase;
        if (tone.fmIndex != 0.0f)
            modulated += tone.fmIndex * level * std::sin(kTwoPi * tone.fmRatio * phase) / kTwoPi;
        bool newCycle = whiteNoise || std::floor(phase) != lastCycle;
        lastCycle = std::floor(phase);
        into[at_i] += tone.volume * level * oscillate(tone.wave, modulated, step, tone.duty, newCycle);
        // Adding up steps keeps the wave continuous while slide or vibrato changes the pitch.
        phase += step;
    }
}

std::vector<float> Synth::render(const Tone& tone) {
    std::vector<float> out(samples(tone.length()), 0.0f);
    add(out, tone, 0);
    return out;
}

void Synth::mix(std::vector<float>& into, const std::vector<float>& sound, size_t at, float gain, bool wrap) {
    if (wrap) {
        if (into.empty()) return;
        for (size_t i = 0; i < sound.size(); ++i)
            into[(at + i) % into.size()] += sound[i] * gain;
        return;
    }
    if (into.size() < at + sound.size()) into.resize(at + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i)
        into[at + i] += sound[i] * gain;
}

void Synth::echo(std::vector<float>& buffer, float delaySeconds, float feedback, float wet, bool wrap) const {
    const size_t d = samples(delaySeconds);
    // Leaving when wet is this small also keeps the count of repeats below positive.
    if (d == 0 || buffer.empty() || std::fabs(wet) <= kSilence) return;
    // Feedback must stay under 1 for the repeats to die away. With wet 0.25 and feedback 0.35 the
    // logarithms give 7.45, rounded up to 8, plus one: 9 repeats.
    feedback = std::clamp(feedback, 0.0f, 0.95f);
    // Repeats until the echo has fallen below audibility.
    size_t repeats =
        feedback > 0.0f
            ? static_cast<size_t>(std::ceil(std::log(kSilence / std::fabs(wet)) / std::log(feedback))) + 1
            : 1;
    const size_t n = buffer.size();
    if (!wrap) buffer.resize(n + d * repeats, 0.0f);
    const size_t size = buffer.size();
    // The echo line alone: e[i] = x[i - d] + feedback * e[i - d]. Wrapped, it is run round the buffer
    // until the part that came in across the seam has died away too.
    std::vector<float> e(size, 0.0f);
    // As many rounds as the repeats cover, and one more: 9 repeats of 30 samples in a buffer of
    // 100 span 270, so 3 rounds become 4.
    size_t passes = wrap ? std::max<size_t>(1, (repeats * d + size - 1) / size) + 1 : 1;
    for (size_t pass = 0; pass < passes; ++pass) {
        for (size_t i = 0; i < size; ++i) {
            // A wrapped read before the start comes from the end, where the previous pass left its
            // echo. The remainder allows for delays longer than the buffer.
            size_t from;
            if (i >= d)
                from = i - d;
            else if (wrap)
                from = (i + size - d % size) % size;
            else
                continue;
            float dry = from < n ? buffer[from] : 0.0f;
            e[i] = dry + feedback * e[from];
        }
    }
    // Mixed in only now, since the passes above need the buffer without echo.
    for (size_t i = 0; i < size; ++i)
        buffer[i] += wet * e[i];
}

void Synth::lowPass(std::vector<float>& buffer, float cutoffHz, bool wrap) const {
    if (buffer.empty() || cutoffHz <= 0.0f) return;
    // The share of the gap to the input closed at each sample; it nears 1 as the cutoff rises,
    // letting more through.
    float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / static_cast<float>(sampleRate_));
    float y = 0.0f;
    // Wrapped, a first pass over the end sets the filter's state as the loop would leave it.
    if (wrap)
        for (float x : buffer)
            y += a * (x - y);
    for (float& x : buffer) {
        y += a * (x - y);
        x = y;
    }
}

void Synth::normalize(std::vector<float>& buffer, float peak) {
    float loudest = 0.0f;
    for (float x : buffer)
        loudest = std::max(loudest, std::fabs(x));
    if (loudest <= 0.0f) return;
    float k = peak / loudest;
    for (float& x : buffer)
        x *= k;
}

std::vector<float> Synth::renderLoop(const MusicLoop& loop) {
    const double secondsPerBeat = 60.0 / std::max(loop.bpm, 1.0f);
    const float beatSeconds = static_cast<float>(secondsPerBeat);
    std::vector<float> out(samples(static_cast<float>(secondsPerBeat * std::max(loop.beats, 1))), 0.0f);
    for (const NoteTrack& track : loop.tracks) {
        for (const Note& note : track.notes) {
            Tone tone = track.instrument;
            // Noise without a frequency keeps 0, which add() takes as a new value for each sample;
            // other instruments get their pitch from the scale.
            tone.frequency = track.instrument.wave == Waveform::Noise && track.instrument.frequency <= 0.0f
                                 ? 0.0f
                                 : track.scale.frequency(note.degree);
            tone.duration = note.beats * beatSeconds;
            tone.volume *= note.velocity * track.gain;
            add(out, tone, samples(note.beat * beatSeconds), true);
        }
    }
    if (loop.echoBeats > 0.0f) echo(out, loop.echoBeats * beatSeconds, loop.echoFeedback, loop.echoWet, true);
    // Levelled after the echo, because overlapping notes and repeats add to the peak.
    normalize(out, loop.peak);
    alignToZeroCrossing(out);
    return out;
}

size_t Synth::alignToZeroCrossing(std::vector<float>& loop) {
    const size_t n = loop.size();
    if (n < 2) return 0;
    // Looks back round the seam for sample 0. Two zeros in a row also count, so a silent stretch
    // is a valid start.
    auto crossesAt = [&](size_t k) {
        float prev = loop[(k + n - 1) % n];
        float cur = loop[k];
        return (prev < 0.0f && cur >= 0.0f) || (prev == 0.0f && cur == 0.0f);
    };
    // Searches outwards both ways: in a loop of 1000 samples, distance 3 tries sample 3, then 997.
    for (size_t d = 0; d <= n / 2; ++d) {
        for (size_t k : {d, (n - d) % n}) {
            if (!crossesAt(k)) continue;
            std::rotate(loop.begin(), loop.begin() + static_cast<std::ptrdiff_t>(k), loop.end());
            return k;
        }
    }
    size_t fade = std::min(kFadeSamples, n / 2);
    // Both end samples are multiplied by 0, so the seam joins silence to silence.
    for (size_t i = 0; i < fade; ++i) {
        float k = static_cast<float>(i) / static_cast<float>(fade);
        loop[i] *= k;
        loop[n - 1 - i] *= k;
    }
    return 0;
}

std::vector<int16_t> Synth::toPcm(const std::vector<float>& buffer, float gain) {
    std::vector<int16_t> out(buffer.size());
    for (size_t i = 0; i < buffer.size(); ++i) {
        float v = softClip(buffer[i] * gain);
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace engine
