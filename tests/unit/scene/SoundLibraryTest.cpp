/*
 * Checks the game's synthesised sounds by measuring their samples, without playing them. One
 * library is built on a recording backend and shared by the tests of the finished clips, which
 * look at length, level and the seam where music repeats. The remaining tests take the two loop
 * stages separately: the renderer is compared with the plain synth, and the upsampler with what a
 * sine and a hand-made loop must give.
 */
#include "scene/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/Synth.h"
#include "scene/sound/LoopRenderer.h"
#include "scene/sound/LoopUpsampler.h"
#include "scene/sound/Tunes.h"

using namespace engine;
using scene::SoundLibrary;

namespace {

// The largest positive 16-bit sample. The most negative one, -32768, therefore measures slightly
// above 1.
constexpr double kFullScale = 32767.0;

// Finds the biggest jump between neighbouring samples, a measure of how harsh a sound can get. The
// jump from the last sample back to the first is not included, so a test can compare the seam with
// the rest. Fewer than two samples give 0.
template <class T>
double largestStep(const std::vector<T>& b) {
    double most = 0.0;
    for (size_t i = 1; i < b.size(); ++i)
        most = std::max(most, std::fabs(double(b[i]) - double(b[i - 1])));
    return most;
}

double peak(const std::vector<int16_t>& pcm) {
    double most = 0.0;
    for (int16_t s : pcm)
        most = std::max(most, std::fabs(double(s)));
    return most / kFullScale;
}

// Average loudness as a share of full scale: samples that are all 16384 or -16384 give about 0.5.
// An empty clip gives 0 instead of a division by zero.
double rms(const std::vector<int16_t>& pcm) {
    double sum = 0.0;
    for (int16_t s : pcm)
        sum += double(s) * double(s);
    return pcm.empty() ? 0.0 : std::sqrt(sum / double(pcm.size())) / kFullScale;
}

// The order of the members matters: the library is given a reference to the backend, so the
// backend must be built first and destroyed last.
struct Built {
    RecordingAudioBackend audio;
    SoundLibrary sounds{audio};
};

// Made once for all the tests: synthesis takes tens of milliseconds.
const Built& built() {
    // Built at the first call and kept until the program ends, so references to its clips stay
    // valid in every test. It is const because the tests share it.
    static const Built once;
    return once;
}

}  // namespace

TEST(SoundLibrary, EveryClipIsMadeByTheBackendAtAPlausibleLengthAndLevel) {
    const auto& [audio, sounds] = built();
    // The exact list shows that each of the four clips is made once and that building the library
    // asks the backend for nothing else it records.
    EXPECT_EQ(audio.lines(),
              (std::vector<std::string>{"make menu", "make battle", "make coin", "make death"}));
    struct Case {
        const AudioClipPtr& clip;
        const char* name;
        float shortest;  // seconds
        float longest;
    };
    const Case cases[] = {{sounds.menuMusic, "menu", 8.0f, 16.0f},
                          {sounds.battleMusic, "battle", 8.0f, 16.0f},
                          {sounds.coin, "coin", 0.05f, 0.3f},
                          {sounds.death, "death", 0.05f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.clip);
        EXPECT_EQ(c.clip->name(), c.name);
        EXPECT_EQ(c.clip->channels(), 1);
        EXPECT_EQ(c.clip->sampleRate(), SoundLibrary::kRate);
        EXPECT_GE(c.clip->duration(), c.shortest);
        EXPECT_LT(c.clip->duration(), c.longest);
        EXPECT_LT(peak(c.clip->pcm()), 0.9) << "headroom: no sample near full scale";
        EXPECT_GT(rms(c.clip->pcm()), 0.03) << "audible";
    }
}

TEST(SoundLibrary, EffectsStartAndEndInSilence) {
    const SoundLibrary& sounds = built().sounds;
    for (const AudioClipPtr& clip : {sounds.coin, sounds.death}) {
        SCOPED_TRACE(clip->name());
        const std::vector<int16_t>& pcm = clip->pcm();
        // A first sample other than 0 would be heard as a click. The last one may be off by less
        // than 100, about 0.3% of full scale.
        EXPECT_EQ(pcm.front(), 0);
        EXPECT_LT(std::abs(pcm.back()), 100) << "the tail rings out instead of being cut";
    }
}

TEST(SoundLibrary, MusicLoopsLastWholeBeatsAndMeetThemselvesAtAZeroCrossing) {
    const SoundLibrary& sounds = built().sounds;
    struct Case {
        const AudioClipPtr& clip;
        scene::Tune tune;
    };
    const Case cases[] = {{sounds.menuMusic, scene::Tunes::menu()},
                          {sounds.battleMusic, scene::Tunes::battle()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip->name());
        const std::vector<int16_t>& pcm = c.clip->pcm();
        // At 44100 Hz and 120 beats a minute, for example, a beat lasts 22050 samples. The
        // tolerance of two samples below leaves room for rounding; a larger error would shift the
        // beat at each repeat.
        double samplesPerBeat = SoundLibrary::kRate * 60.0 / c.tune.loop.bpm;
        EXPECT_NEAR(double(pcm.size()), samplesPerBeat * c.tune.loop.beats, 2.0);
        // The last sample at or below zero and the first at or above it mean that the wave rises
        // through zero as the loop repeats.
        EXPECT_GE(pcm.front(), 0);
        EXPECT_LE(pcm.back(), 0);
        EXPECT_LT(std::abs(pcm.front() - pcm.back()), 300)
            << "a gentle crossing: the first play starts softly";
        // The seam may not be steeper than the steepest step inside the loop, so it does not stand
        // out.
        EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep(pcm));
    }
}

TEST(SoundLibraryLoopRenderer, MatchesTheSynthWhileRenderingEachDistinctNoteOnce) {
    scene::Tune tune;
    tune.loop.bpm = 120.0f;
    tune.loop.beats = 8;
    NoteTrack pluck;
    pluck.instrument = Tone::pluck();
    pluck.scale = Scale::minorPentatonic(64);
    // The remainders of 3 and 2 give six different notes among these sixteen, so most of them
    // repeat an earlier one and a reused note has to match as well.
    for (int i = 0; i < 16; ++i)
        pluck.notes.push_back({0.5f * float(i), 0.5f, i % 3, i % 2 ? 0.6f : 1.0f});  // few distinct notes
    // Starts at beat 7.5 and lasts 2, so it runs 1.5 beats beyond the 8-beat loop and has to be
    // carried over to the start.
    pluck.notes.push_back({7.5f, 2.0f, 2, 0.8f});                                    // rings past the seam
    NoteTrack flute;
    flute.instrument = Tone::flute();
    flute.scale = Scale::majorPentatonic(74);
    flute.gain = 0.7f;
    flute.notes = {{0.0f, 1.5f, 2, 1.0f}, {2.0f, 1.5f, 2, 0.5f}, {4.0f, 3.0f, -1, 0.9f}};
    tune.loop.tracks = {pluck, flute};

    Synth reference(22050);
    std::vector<float> expected = reference.renderLoop(tune.loop);
    // A second synth, so nothing left over from the reference rendering can influence the result.
    Synth synth(22050);
    std::vector<float> got = scene::LoopRenderer(synth).render(tune);
    ASSERT_EQ(got.size(), expected.size());
    double worst = 0.0;
    for (size_t i = 0; i < got.size(); ++i)
        worst = std::max(worst, std::fabs(double(got[i]) - double(expected[i])));
    // Not an exact match: adding the same notes up in another way may round differently.
    EXPECT_LT(worst, 1e-4);
}

TEST(SoundLibraryLoopRenderer, LowPassSoftensOnlyItsOwnTrack) {
    scene::Tune tune;
    tune.loop.bpm = 120.0f;
    tune.loop.beats = 4;
    tune.loop.echoBeats = 0.0f;
    NoteTrack square;
    // A square wave jumps between its two levels, so its largest step falls clearly once the high
    // frequencies are removed.
    square.instrument.wave = Waveform::Square;
    square.scale = Scale::majorPentatonic(57);
    square.notes = {{0.0f, 3.0f, 0, 1.0f}};
    tune.loop.tracks = {square};
    Synth synth(22050);
    scene::LoopRenderer renderer(synth);
    double sharp = largestStep(renderer.render(tune));
    tune.cutoffsHz = {800.0f};
    double soft = largestStep(renderer.render(tune));
    EXPECT_LT(soft, 0.5 * sharp);
    // Cut-offs belong to tracks by position. The 0 leaves the one track unfiltered, and the 800
    // has no track to act on, so the result must equal the first rendering.
    tune.cutoffsHz = {0.0f, 800.0f};  // for a track that is not there
    EXPECT_DOUBLE_EQ(largestStep(renderer.render(tune)), sharp);
}

TEST(SoundLibraryLoopUpsampler, DoublesTheRateOfASineRoundTheSeam) {
    const double twoPi = 6.283185307179586;
    const double hz = 1000.0;
    const double level = 0.8 * kFullScale;
    const size_t n = 2205;  // 100 whole cycles at 22050 Hz: the loop is seamless
    std::vector<int16_t> loop(n);
    for (size_t i = 0; i < n; ++i)
        loop[i] =
            int16_t(std::lround(level * std::cos(twoPi * hz * double(i) / 22050.0)));  // loud at the seam
    std::vector<int16_t> out = scene::LoopUpsampler::twice(loop);
    ASSERT_EQ(out.size(), 2 * n);
    // A sine obeys s[j-1] + s[j+1] = 2 cos(w) s[j] wherever the loop happens to start; points between
    // drawn straight would miss by about 1.6% of the level here.
    const double k = 2.0 * std::cos(twoPi * hz / 44100.0);
    const size_t m = out.size();
    double worst = 0.0;
    // Indices wrap round, so the last and first samples are checked as neighbours. Adding m before
    // subtracting 1 keeps the unsigned index from going below zero at j = 0.
    for (size_t j = 0; j < m; ++j)
        worst = std::max(worst, std::fabs(double(out[(j + m - 1) % m]) + out[(j + 1) % m] - k * out[j]));
    EXPECT_LT(worst, 0.005 * level) << "every sample, those round the seam included";
}

TEST(SoundLibraryLoopUpsampler, StartsOnTheGentlestCrossingNearTheStart) {
    // Two places rise through zero: the seam, by 29000, and samples 150 to 151, by 600. The result
    // must begin at the second, since the step across its own seam has to stay below 1000.
    std::vector<int16_t> loop(400, 16000);
    loop[399] = -13000;  // a steep rise across the seam
    loop[149] = -6000;   // a gentle one a little later
    loop[150] = -300;
    loop[151] = 300;
    std::vector<int16_t> out = scene::LoopUpsampler::twice(loop);
    EXPECT_GE(out.front(), 0);
    EXPECT_LT(out.back(), 0);
    EXPECT_LT(out.front() - out.back(), 1000);
}
