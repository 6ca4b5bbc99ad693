/*
 * Turns a tune into the samples of one pass of its loop. render sizes the buffer to the loop's
 * beats and lets addTrack mix in each track; notes that ring past the end wrap round to the start,
 * so the next pass carries their tails. Echo, normalising and the turn to a zero crossing then
 * work on the whole mix.
 */
#include "scene/sound/LoopRenderer.h"

#include <algorithm>

namespace scene {

namespace {

struct CachedNote {
    int degree;
    float beats;
    std::vector<float> sound;
};

// Synth::mix wraps with a modulo per sample; two plain runs are several times faster.
void mixWrapped(std::vector<float>& into, const std::vector<float>& sound, size_t at, float gain) {
    const size_t size = into.size();
    size_t done = 0;
    // Needs a non-empty loop, which addTrack makes sure of. A sound of 14 samples put at 7 in a
    // loop of 10 goes in as runs of 3, 10 and 1.
    at %= size;
    while (done < sound.size()) {
        size_t run = std::min(sound.size() - done, size - at);
        for (size_t i = 0; i < run; ++i)
            into[at + i] += gain * sound[done + i];
        done += run;
        at = 0;
    }
}

const std::vector<float>* findNote(const std::vector<CachedNote>& cache, int degree, float beats) {
    for (const CachedNote& c : cache)
        if (c.degree == degree && c.beats == beats) return &c.sound;
    return nullptr;
}

}  // namespace

std::vector<float> LoopRenderer::render(const Tune& tune) {
    const engine::MusicLoop& loop = tune.loop;
    // The floor of 1 keeps a zero tempo from dividing by zero; 150 bpm gives 0.4 s a beat, so 32
    // beats take 12.8 s.
    const double secondsPerBeat = 60.0 / std::max(loop.bpm, 1.0f);
    const float beatSeconds = static_cast<float>(secondsPerBeat);
    std::vector<float> out(synth_.samples(static_cast<float>(secondsPerBeat * std::max(loop.beats, 1))),
                           0.0f);
    for (size_t i = 0; i < loop.tracks.size(); ++i) {
        float cutoff = i < tune.cutoffsHz.size() ? tune.cutoffsHz[i] : 0.0f;
        addTrack(out, loop.tracks[i], cutoff, beatSeconds);
    }
    if (loop.echoBeats > 0.0f)
        synth_.echo(out, loop.echoBeats * beatSeconds, loop.echoFeedback, loop.echoWet, true);
    engine::Synth::normalize(out, loop.peak);
    engine::Synth::alignToZeroCrossing(out);
    return out;
}

void LoopRenderer::addTrack(std::vector<float>& loop, const engine::NoteTrack& track, float cutoffHz,
                            float beatSeconds) {
    if (loop.empty()) return;
    // Kept per track, since instrument, scale and cutoff can differ between tracks. Velocity is
    // left out of the key because it is applied as gain while mixing.
    std::vector<CachedNote> cache;
    for (const engine::Note& note : track.notes) {
        const std::vector<float>* sound = findNote(cache, note.degree, note.beats);
        if (!sound) {
            std::vector<float> fresh = synth_.render(toneFor(track, note, beatSeconds));
            if (cutoffHz > 0.0f) synth_.lowPass(fresh, cutoffHz);
            cache.push_back({note.degree, note.beats, std::move(fresh)});
            // push_back may move the entries, so this pointer is good only until the next
            // insertion; each note looks its sound up afresh.
            sound = &cache.back().sound;
        }
        mixWrapped(loop, *sound, synth_.samples(note.beat * beatSeconds), note.velocity * track.gain);
    }
}

engine::Tone LoopRenderer::toneFor(const engine::NoteTrack& track, const engine::Note& note,
                                   float beatSeconds) const {
    engine::Tone tone = track.instrument;
    // As the synth does: unpitched noise stays white whatever the degree.
    bool whiteNoise = tone.wave == engine::Waveform::Noise && tone.frequency <= 0.0f;
    tone.frequency = whiteNoise ? 0.0f : track.scale.frequency(note.degree);
    tone.duration = note.beats * beatSeconds;
    return tone;
}

}  // namespace scene
