/*
 * Computes the game's music and effects as 16-bit samples and turns them into clips. synthesise()
 * does the computing without a device, so it can run on another thread, while the constructors and
 * battle() need an AudioBackend to make clips. Samples carries the results from one step to the
 * other, and an empty vector in it becomes a null clip.
 */
#include "scene/SoundLibrary.h"

#include <cstdint>
#include <vector>

#include "engine/audio/Synth.h"
#include "scene/sound/LoopRenderer.h"
#include "scene/sound/LoopUpsampler.h"
#include "scene/sound/Tunes.h"

namespace scene {

namespace {

using engine::Synth;
using engine::Tone;
using engine::Waveform;

// Music is mellow enough to be synthesised at half the rate, which halves its cost at start-up.
constexpr int kMusicRenderRate = SoundLibrary::kRate / 2;
constexpr float kCoinPeak = 0.5f;
constexpr float kDeathPeak = 0.35f;

// Two rising bell strikes a fifth apart, the second one ringing out.
std::vector<float> coinSound(Synth& synth) {
    Tone strike;
    strike.wave = Waveform::Sine;
    strike.frequency = 1318.5f;  // E6
    strike.duration = 0.045f;
    strike.volume = 0.5f;
    strike.fmRatio = 2.0f;
    strike.fmIndex = 1.2f;
    strike.envelope = {0.001f, 0.04f, 0.4f, 0.05f};
    std::vector<float> out = synth.render(strike);
    // Starts as a copy, so both strikes share their wave, volume and FM settings and differ only
    // in pitch, length and envelope.
    Tone ring = strike;
    ring.frequency = 1975.5f;  // B6
    ring.duration = 0.05f;
    ring.envelope = {0.001f, 0.07f, 0.3f, 0.16f};
    // The second strike enters at 0.055 s, 10 ms after the first one's duration of 0.045 s.
    Synth::mix(out, synth.render(ring), synth.samples(0.055f));
    Synth::normalize(out, kCoinPeak);
    return out;
}

// A falling thud under a dark puff of air; the slow-ish attacks keep crowds of them from clicking.
std::vector<float> deathSound(Synth& synth) {
    Tone thud;
    thud.wave = Waveform::Sine;
    thud.frequency = 150.0f;
    thud.duration = 0.1f;
    thud.volume = 0.6f;
    thud.slide = -9.0f;
    thud.envelope = {0.006f, 0.09f, 0.25f, 0.12f};
    std::vector<float> out = synth.render(thud);
    Tone whoosh;
    whoosh.wave = Waveform::Noise;
    whoosh.frequency = 3000.0f;  // held noise values: darker than white
    whoosh.duration = 0.16f;
    whoosh.volume = 0.3f;
    whoosh.envelope = {0.03f, 0.13f, 0.2f, 0.14f};
    std::vector<float> air = synth.render(whoosh);
    // Filtered before mixing, so that only the air is darkened and the thud keeps its tone.
    synth.lowPass(air, 1200.0f);
    Synth::mix(out, air, 0);
    Synth::normalize(out, kDeathPeak);
    return out;
}

engine::AudioClipPtr clip(engine::AudioBackend& audio, const char* name, const std::vector<int16_t>& pcm) {
    if (pcm.empty()) return nullptr;
    return audio.makeClip(name, pcm, SoundLibrary::kRate, 1);
}

// Uses a Synth and a renderer of its own, so that battle() can call it without the rest of the
// sounds.
std::vector<int16_t> battleSamples() {
    Synth music(kMusicRenderRate);
    LoopRenderer loops(music);
    // One second of music is 22050 samples when rendered and 44100 after doubling, which matches
    // the rate clip() declares.
    return LoopUpsampler::twice(Synth::toPcm(loops.render(Tunes::battle())));
}

}  // namespace

SoundLibrary::Samples SoundLibrary::synthesise(bool withBattleMusic) {
    Samples out;
    Synth music(kMusicRenderRate);
    LoopRenderer loops(music);
    out.menuMusic = LoopUpsampler::twice(Synth::toPcm(loops.render(Tunes::menu())));
    if (withBattleMusic) out.battleMusic = battleSamples();
    // A second Synth, because the effects are rendered at the full rate and need no doubling.
    Synth effects(kRate);
    out.coin = Synth::toPcm(coinSound(effects));
    out.death = Synth::toPcm(deathSound(effects));
    return out;
}

SoundLibrary::SoundLibrary(engine::AudioBackend& audio, bool withBattleMusic)
    : SoundLibrary(audio, synthesise(withBattleMusic)) {}

SoundLibrary::SoundLibrary(engine::AudioBackend& audio, const Samples& samples)
    : menuMusic(clip(audio, "menu", samples.menuMusic)),
      battleMusic(clip(audio, "battle", samples.battleMusic)),
      coin(clip(audio, "coin", samples.coin)),
      death(clip(audio, "death", samples.death)) {}

// Nothing is cached: each call synthesises the music again on the calling thread.
engine::AudioClipPtr SoundLibrary::battle(engine::AudioBackend& audio) {
    return clip(audio, "battle", battleSamples());
}

}  // namespace scene
