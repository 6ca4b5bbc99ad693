/*
 * Renders tones, loops and effects into sample buffers and checks them by measurement: length,
 * peak, pitch by counting zero crossings, and smoothness by the largest jump between neighbouring
 * samples. Most expected values follow from the sample rate, tempo or envelope times by simple
 * arithmetic. The phrase helper builds a loop that rings past its end, which puts the seam under
 * strain. Scale, envelope, mixing, echo and conversion to 16-bit samples are also checked
 * separately on small inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Scale.h"
#include "engine/audio/Synth.h"

using namespace engine;

namespace {

// Upward zero crossings between samples `from` and `to`.
int upCrossings(const std::vector<float>& b, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        if (b[i - 1] < 0.0f && b[i] >= 0.0f) ++n;
    return n;
}

template <class T>
double largestStep(const std::vector<T>& b) {
    double most = 0.0;
    for (size_t i = 1; i < b.size(); ++i)
        most = std::max(most, std::fabs(double(b[i]) - double(b[i - 1])));
    return most;
}

// A pentatonic phrase whose last note and echo ring on past the end of the loop.
MusicLoop phrase(float bpm, int beats) {
    MusicLoop loop;
    loop.bpm = bpm;
    loop.beats = beats;
    NoteTrack melody;
    melody.instrument = Tone::pluck();
    melody.scale = Scale::majorPentatonic(62);
    for (int i = 0; i < beats; ++i)
        melody.notes.push_back({float(i), 1.0f, (i * 3) % 7, 1.0f});
    // Starts half a beat before the end and lasts two beats, so one and a half beats have to wrap
    // to the beginning.
    melody.notes.push_back({float(beats) - 0.5f, 2.0f, 4, 1.0f});
    NoteTrack bass;
    bass.instrument = Tone::bass();
    bass.scale = Scale::majorPentatonic(38);
    bass.notes = {{0.0f, 4.0f, 0, 1.0f}, {4.0f, 4.0f, 3, 1.0f}};
    NoteTrack drums;
    drums.instrument = Tone::hat();
    drums.notes = {{1.0f, 0.25f, 0, 1.0f}, {3.5f, 0.25f, 0, 1.0f}};
    loop.tracks = {melody, bass, drums};
    return loop;
}

}  // namespace

TEST(Synth, LoopIsAWholeNumberOfBeatsAndMeetsItselfAtAZeroCrossing) {
    struct Case {
        float bpm;
        int beats;
        size_t samples;
    };
    // Samples are beats * 60 / bpm * 44100: 8 beats at 120 bpm last 4 s, giving 176400. The last
    // case does not divide evenly and tests the rounding.
    const Case cases[] = {{120.0f, 8, 176400}, {90.0f, 16, 470400}, {97.0f, 4, 109113}};  // 109113.4 rounded
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpm);
        Synth synth;
        std::vector<float> loop = synth.renderLoop(phrase(c.bpm, c.beats));
        ASSERT_EQ(loop.size(), c.samples);
        float peak = 0.0f;
        for (float x : loop)
            peak = std::max(peak, std::fabs(x));
        EXPECT_NEAR(peak, 0.8f, 1e-4f);
        // Ending at or below zero and starting at or above it makes the seam an upward crossing,
        // so the repeat continues the wave's direction.
        EXPECT_GE(loop.front(), 0.0f);
        EXPECT_LE(loop.back(), 0.0f);
        // Across the seam the wave moves no more than it does between any two samples inside.
        EXPECT_LE(std::fabs(loop.front() - loop.back()), largestStep(loop));
        std::vector<int16_t> pcm = Synth::toPcm(loop);
        EXPECT_LE(std::abs(pcm.front() - pcm.back()), largestStep(pcm));
        EXPECT_LT(std::abs(pcm.front()), 1500);
        EXPECT_LT(std::abs(pcm.back()), 1500);
    }
}

TEST(Synth, TailsAndEchoesCarryRoundTheSeam) {
    MusicLoop loop;
    loop.bpm = 120.0f;
    loop.beats = 4;
    NoteTrack flute;
    flute.instrument = Tone::flute();
    // At 120 bpm a beat is 0.5 s: the note runs from 1.5 s to 2.5 s in a 2 s loop. The 0.5 s that
    // wraps is the 22050 samples searched below.
    flute.notes = {{3.0f, 2.0f, 2, 1.0f}};  // held into the next pass
    loop.tracks = {flute};
    Synth synth;
    std::vector<float> b = synth.renderLoop(loop);
    double early = 0.0;
    for (size_t i = 0; i < 22050; ++i)
        early = std::max(early, double(std::fabs(b[i])));
    EXPECT_GT(early, 0.3) << "the held note sounds at the start of the next pass";
    EXPECT_LE(std::fabs(b.front() - b.back()), largestStep(b));
    EXPECT_LT(largestStep(b), 0.1) << "a smooth tone: a cut anywhere would show as a jump";
}

TEST(Synth, AlignFindsTheNearestUpwardCrossingOrFadesTheEnds) {
    std::vector<float> sine(1000);
    // The phase starts 30 samples into a 100-sample period, so upward crossings lie at index 70
    // and, going backwards round the end, at 970.
    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(2.0f * 3.14159265f * (float(i) + 30.0f) / 100.0f);
    EXPECT_EQ(Synth::alignToZeroCrossing(sine), 970u) << "30 samples back is nearer than 70 on";
    EXPECT_NEAR(sine.front(), 0.0f, 1e-3f);

    // Never crosses zero, so there is nothing to align to; the ends are faded to silence and the
    // middle must stay untouched.
    std::vector<float> above(500, 0.5f);
    Synth::alignToZeroCrossing(above);
    EXPECT_EQ(above.front(), 0.0f);
    EXPECT_EQ(above.back(), 0.0f);
    EXPECT_EQ(above[250], 0.5f);
}

TEST(Synth, ToneStartsAndEndsInSilenceAtItsPitch) {
    Synth synth;
    Tone tone;
    tone.frequency = 441.0f;
    tone.duration = 1.0f;
    tone.envelope = {0.01f, 0.05f, 0.8f, 0.2f};
    for (Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Saw}) {
        SCOPED_TRACE(static_cast<int>(wave));
        tone.wave = wave;
        std::vector<float> b = synth.render(tone);
        // One second of tone plus the 0.2 s release makes 1.2 * 44100 = 52920 samples.
        ASSERT_EQ(b.size(), 52920u);
        EXPECT_EQ(b.front(), 0.0f);
        EXPECT_NEAR(b.back(), 0.0f, 1e-4f);
        // The first 44100 samples are one second, so the number of crossings equals the frequency;
        // two are allowed for the edges.
        EXPECT_NEAR(upCrossings(b, 0, 44100), 441, 2);
    }
}

TEST(Synth, SlideAndVibratoBendThePitch) {
    Synth synth;
    Tone slide;
    slide.frequency = 200.0f;
    slide.duration = 1.0f;
    // In semitones over the length of the tone, so 12 doubles 200 Hz to 400 Hz. A tenth of a
    // second then holds about 20 periods at the start and just under 40 at the end.
    slide.slide = 12.0f;
    slide.envelope = {0.001f, 0.0f, 1.0f, 0.0f};
    std::vector<float> b = synth.render(slide);
    EXPECT_NEAR(upCrossings(b, 0, 4410), 20, 2) << "starts at 200 Hz";
    EXPECT_NEAR(upCrossings(b, 44100 - 4410, 44100), 39, 2) << "an octave up by the end";

    Tone vibrato = slide;
    vibrato.slide = 0.0f;
    vibrato.vibratoDepth = 1.0f;
    vibrato.vibratoRate = 1.0f;  // up during the first half second, down during the second
    b = synth.render(vibrato);
    EXPECT_GT(upCrossings(b, 0, 22050), upCrossings(b, 22050, 44100));
}

TEST(Synth, EnvelopeShape) {
    // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s. At 0.2 s the decay is half
    // done, giving 0.75. The release falls as a square: half way through, 0.5 * 0.5 * 0.5 = 0.125,
    // where a straight line would give 0.25.
    const Envelope e{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t;
        float held;
        float level;
    };
    const Case cases[] = {
        {-0.1f, 1.0f, 0.0f}, {0.05f, 1.0f, 0.5f},    {0.1f, 1.0f, 1.0f}, {0.2f, 1.0f, 0.75f},
        {0.6f, 1.0f, 0.5f},  {1.2f, 1.0f, 0.125f},  // half way through the release: a quarter of the sustain
        {1.4f, 1.0f, 0.0f},  {0.25f, 0.05f, 0.125f},  // let go during the attack, released from 0.5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(e.level(c.t, c.held), c.level, 1e-5f) << c.t << " held " << c.held;
}

TEST(Synth, EchoRepeatsAndWrapsRoundALoop) {
    // At 1000 samples per second the 0.02 s delay is exactly 20 samples, so repeats land on 30, 50
    // and 70, each half as loud as the one before.
    Synth synth(1000);
    std::vector<float> b(100, 0.0f);
    b[10] = 1.0f;
    synth.echo(b, 0.02f, 0.5f, 0.4f);
    EXPECT_GT(b.size(), 100u) << "grows to let the repeats die away";
    EXPECT_FLOAT_EQ(b[10], 1.0f);
    EXPECT_FLOAT_EQ(b[30], 0.4f);
    EXPECT_FLOAT_EQ(b[50], 0.2f);
    EXPECT_FLOAT_EQ(b[70], 0.1f);
    EXPECT_EQ(b[31], 0.0f);

    std::vector<float> loop(100, 0.0f);
    loop[90] = 1.0f;
    synth.echo(loop, 0.02f, 0.5f, 0.4f, true);
    ASSERT_EQ(loop.size(), 100u);
    // The first repeat goes from 90 to 110, which is 10 after wrapping. Five delays make one full
    // loop, so further repeats add 0.4 times the series r + r^2 + ..., with r = 0.5^5, and its sum
    // is r / (1 - r).
    EXPECT_NEAR(loop[10], 0.4f + 0.4f * std::pow(0.5f, 5.0f) / (1.0f - std::pow(0.5f, 5.0f)), 1e-6f)
        << "every fifth repeat comes round to the same place";
}

TEST(Synth, MixGrowsOrWraps) {
    std::vector<float> into(4, 1.0f);
    // Three samples placed at index 3 need six slots, so the buffer grows by two, and the new
    // slots start from zero before the halved samples are added.
    Synth::mix(into, {1.0f, 2.0f, 3.0f}, 3, 0.5f);
    EXPECT_EQ(into, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.5f, 1.0f, 1.5f}));
    // With wrapping the length stays at six: the first sample lands on index 5 and the second on
    // index 0.
    Synth::mix(into, {1.0f, 1.0f}, 5, 1.0f, true);
    EXPECT_EQ(into, (std::vector<float>{2.0f, 1.0f, 1.0f, 1.5f, 1.0f, 2.5f}));
}

TEST(Synth, PentatonicDegreesRunThroughTheOctaves) {
    Scale major = Scale::majorPentatonic(60);
    Scale minor = Scale::minorPentatonic(57);
    struct Case {
        int degree;
        int major;
        int minor;
    };
    // Five degrees make an octave and negative ones must round down: -6 is two octaves below at
    // step 4, so 60 - 24 + 9 = 45. Rounding towards zero would choose the wrong octave.
    const Case cases[] = {{0, 60, 57}, {1, 62, 60}, {4, 69, 67}, {5, 72, 69}, {-1, 57, 55}, {-6, 45, 43}};
    for (const Case& c : cases) {
        EXPECT_EQ(major.midi(c.degree), c.major) << c.degree;
        EXPECT_EQ(minor.midi(c.degree), c.minor) << c.degree;
    }
    EXPECT_FLOAT_EQ(Scale::majorPentatonic(69).frequency(0), 440.0f);
    EXPECT_FLOAT_EQ(Scale::majorPentatonic(69).frequency(5), 880.0f);
}

TEST(Synth, NoiseIsTheSameForTheSameSeedAndPcmRoundsOffPeaks) {
    Tone hat = Tone::hat();
    EXPECT_EQ(Synth(44100, 7).render(hat), Synth(44100, 7).render(hat));
    EXPECT_NE(Synth(44100, 7).render(hat), Synth(44100, 8).render(hat));

    // 0.5 * 32767 = 16383.5 rounds away from zero to 16384 on both sides. 31129 is what 0.95 would
    // give without the rounding off, and both extremes keep the same magnitude, so -32768 is not
    // reached.
    std::vector<int16_t> pcm = Synth::toPcm({0.0f, 0.5f, -0.5f, 0.95f, 0.97f, 4.0f, -4.0f});
    EXPECT_EQ(pcm[0], 0);
    EXPECT_EQ(pcm[1], 16384);
    EXPECT_EQ(pcm[2], -16384);
    EXPECT_LT(pcm[3], 31129) << "above the knee it is rounded off";
    EXPECT_LT(pcm[3], pcm[4]);
    EXPECT_LT(pcm[4], pcm[5]);
    EXPECT_EQ(pcm[5], 32767);
    EXPECT_EQ(pcm[6], -pcm[5]);
}
