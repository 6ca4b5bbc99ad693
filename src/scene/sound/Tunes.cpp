/*
 * Composes the menu and battle music as data: small functions return an instrument's Tone, others
 * put notes on a track for it, and Tunes::menu and Tunes::battle gather the tracks with tempo,
 * filters, echo and peak. No sound is made here; LoopRenderer turns the result into samples. Note
 * times are beats from the start of the loop, and pitches are scale degrees, five to an octave in
 * the pentatonic scales, with negative ones below the root. The parts have the loop's length
 * written into their beats, so changing the length means changing them too.
 */
#include "scene/sound/Tunes.h"

#include <initializer_list>

namespace scene {

namespace {

using engine::Note;
using engine::NoteTrack;
using engine::Scale;
using engine::Tone;
using engine::Waveform;

// MIDI roots.
constexpr int kD3 = 50;
constexpr int kD4 = 62;
constexpr int kD5 = 74;
constexpr int kE2 = 40;
constexpr int kE4 = 64;
constexpr int kA2 = 45;
constexpr int kE5 = 76;

NoteTrack track(Tone instrument, Scale scale, float gain) {
    NoteTrack t;
    t.instrument = instrument;
    t.scale = scale;
    t.gain = gain;
    return t;
}

// Guzheng: bright at the pluck (the modulation follows the envelope), then a long ring.
Tone guzheng() {
    Tone t = Tone::pluck();
    t.volume = 0.4f;
    t.fmIndex = 1.3f;
    t.envelope = {0.002f, 0.4f, 0.2f, 0.35f};
    return t;
}

// Dizi: a triangle is hollow like a flute and cheaper to render than a modulated sine.
Tone dizi() {
    Tone t;
    t.wave = Waveform::Triangle;
    t.volume = 0.3f;
    t.vibratoDepth = 0.18f;
    t.vibratoRate = 5.2f;
    t.envelope = {0.09f, 0.2f, 0.75f, 0.2f};
    return t;
}

// The flute player's breath at the start of each phrase.
Tone breath() {
    Tone t;
    t.wave = Waveform::Noise;
    // Zero keeps the noise white: LoopRenderer::toneFor then ignores the scale, so the track can
    // pass an empty Scale().
    t.frequency = 0.0f;
    t.volume = 0.05f;
    t.envelope = {0.05f, 0.2f, 0.0f, 0.1f};
    return t;
}

Tone softBass() {
    Tone t = Tone::bass();
    t.volume = 0.4f;
    t.envelope = {0.12f, 0.6f, 0.55f, 0.35f};
    return t;
}

Tone taiko() {
    Tone t = Tone::drum();
    t.volume = 0.7f;
    t.slide = -10.0f;
    t.envelope = {0.002f, 0.14f, 0.0f, 0.1f};
    return t;
}

Tone clap() {
    Tone t;
    t.wave = Waveform::Noise;
    t.frequency = 0.0f;
    t.volume = 0.3f;
    t.envelope = {0.001f, 0.1f, 0.0f, 0.06f};
    return t;
}

// The bo cymbal that marks a new phrase.
Tone cymbal() {
    // Starting from clap keeps its noise wave and zero frequency; only loudness and envelope
    // change.
    Tone t = clap();
    t.volume = 0.14f;
    t.envelope = {0.002f, 0.7f, 0.0f, 0.3f};
    return t;
}

Tone woodBlock() {
    Tone t;
    t.wave = Waveform::Sine;
    t.volume = 0.22f;
    t.envelope = {0.0005f, 0.05f, 0.0f, 0.03f};
    return t;
}

Tone pipa() {
    Tone t = Tone::pluck();
    t.volume = 0.35f;
    t.fmIndex = 1.8f;
    t.envelope = {0.002f, 0.12f, 0.15f, 0.12f};
    return t;
}

Tone drivingBass() {
    Tone t = Tone::bass();
    t.volume = 0.5f;
    t.envelope = {0.004f, 0.15f, 0.5f, 0.06f};
    return t;
}

// Suona-like reed: a narrow square, softened by the track's low-pass.
Tone reed() {
    Tone t;
    t.wave = Waveform::Square;
    t.duty = 0.3f;
    t.volume = 0.22f;
    t.envelope = {0.02f, 0.1f, 0.7f, 0.08f};
    return t;
}

// Appends in the order given, which need not be by time, since the renderer places each note by
// its own beat.
void add(NoteTrack& t, std::initializer_list<Note> notes) {
    t.notes.insert(t.notes.end(), notes);
}

// Notes held `beats` each, one every `step` beats from `start`.
void run(NoteTrack& t, float start, float step, float beats, std::initializer_list<int> degrees,
         std::initializer_list<float> velocities) {
    // Velocities pair with degrees in order; notes beyond the last velocity get 1.0, and surplus
    // velocities go unused. Steps of 0.25 and 0.5 are exact in binary, so adding them up does not
    // drift.
    const float* v = velocities.begin();
    float beat = start;
    for (int degree : degrees) {
        t.notes.push_back({beat, beats, degree, v != velocities.end() ? *v++ : 1.0f});
        beat += step;
    }
}

NoteTrack menuZither() {
    NoteTrack t = track(guzheng(), Scale::majorPentatonic(kD4), 1.0f);
    const std::initializer_list<float> roll = {0.9f, 0.55f, 0.7f, 0.55f, 0.7f, 0.5f, 0.6f, 0.5f};
    run(t, 0.0f, 0.5f, 0.25f, {-5, -2, 0, 2, 3, 2, 0, -2}, roll);    // D
    run(t, 4.0f, 0.5f, 0.25f, {-6, -3, -1, 0, 2, 0, -1, -3}, roll);  // Bm
    run(t, 8.0f, 0.5f, 0.25f, {-4, -1, 1, 3, 4, 3, 1, -1}, roll);    // Em
    // Only four notes here, to leave beats 14 to 16 for the sweep: eight notes a quarter beat
    // apart, the last at 15.75.
    run(t, 12.0f, 0.5f, 0.25f, {-7, -4, -2, 1}, roll);               // A
    // The sweep up into the next pass.
    run(t, 14.0f, 0.25f, 0.25f, {0, 1, 2, 3, 4, 5, 6, 7},
        {0.3f, 0.35f, 0.4f, 0.45f, 0.5f, 0.55f, 0.6f, 0.65f});
    return t;
}

// The vibrato goes only on held notes, as a player would do it; it also costs render time.
NoteTrack menuFlute(bool held) {
    // A track has one instrument, so the melody is split in two: held takes the notes of 1.5 beats
    // or more, the other call the rest. Of the ten notes four are held and six short; both tracks
    // are needed for the whole tune.
    const float kHeldBeats = 1.5f;
    Tone tone = dizi();
    if (!held) tone.vibratoDepth = 0.0f;
    NoteTrack t = track(tone, Scale::majorPentatonic(kD5), 1.0f);
    const Note melody[] = {{0.0f, 1.5f, 2, 0.8f}, {1.5f, 0.5f, 3, 0.7f},   {2.0f, 1.0f, 4, 0.8f},
                           {3.0f, 1.0f, 3, 0.7f}, {4.0f, 2.5f, 2, 0.85f},  {6.5f, 0.5f, 1, 0.6f},
                           {7.0f, 1.0f, 0, 0.7f}, {8.0f, 1.5f, -1, 0.75f}, {9.5f, 0.5f, 0, 0.65f},
                           {10.0f, 2.0f, 1, 0.8f}};
    for (const Note& note : melody)
        if ((note.beats >= kHeldBeats) == held) t.notes.push_back(note);
    return t;
}

NoteTrack menuBreath() {
    NoteTrack t = track(breath(), Scale(), 1.0f);
    // Each breath comes 0.1 beat before a phrase at 0, 4 or 8. The one at 15.9 lasts past beat 16,
    // so its end wraps into the start of the next pass.
    add(t, {{15.9f, 0.3f, 0, 1.0f}, {3.9f, 0.3f, 0, 0.7f}, {7.9f, 0.3f, 0, 0.8f}});
    return t;
}

NoteTrack menuBass() {
    NoteTrack t = track(softBass(), Scale::majorPentatonic(kD3), 1.0f);
    const int roots[] = {0, -1, 1, -2};  // D, B, E, A
    for (int bar = 0; bar < 4; ++bar) {
        float beat = 4.0f * static_cast<float>(bar);
        add(t, {{beat, 2.0f, roots[bar], 1.0f}, {beat + 2.0f, 2.0f, roots[bar], 0.8f}});
    }
    return t;
}

// Bar roots of the battle loop in the yu-mode scale on E: E E G D E E A B.
constexpr int kBattleRoots[] = {0, 0, 1, -1, 0, 0, 2, 3};

NoteTrack battleDrums() {
    NoteTrack t = track(taiko(), Scale::minorPentatonic(kA2), 1.0f);
    // Seven bars of the pattern; the eighth, beats 28 to 32, is left to the fill below.
    for (int bar = 0; bar < 7; ++bar) {
        float b = 4.0f * static_cast<float>(bar);
        add(t, {{b, 0.25f, 0, 1.0f},
                {b + 1.5f, 0.25f, 0, 0.7f},
                {b + 2.0f, 0.25f, 0, 0.9f},
                {b + 3.0f, 0.25f, 0, 0.6f}});
    }
    // A fill on rising drums into the next pass.
    run(t, 28.0f, 0.5f, 0.25f, {0, 0, 1, 1}, {1.0f, 0.7f, 0.8f, 0.7f});
    run(t, 30.0f, 0.25f, 0.25f, {2, 2, 3, 3, 4, 4, 5, 5}, {0.7f, 0.6f, 0.75f, 0.6f, 0.8f, 0.65f, 0.9f, 1.0f});
    return t;
}

NoteTrack battleClap() {
    NoteTrack t = track(clap(), Scale(), 1.0f);
    for (int bar = 0; bar < 7; ++bar) {
        float b = 4.0f * static_cast<float>(bar);
        add(t, {{b + 1.0f, 0.25f, 0, 1.0f}, {b + 3.0f, 0.25f, 0, 1.0f}});
    }
    return t;
}

NoteTrack battleCymbal() {
    NoteTrack t = track(cymbal(), Scale(), 1.0f);
    // Marks the start of each 16-beat half; the second falls where the lead comes in.
    add(t, {{0.0f, 0.25f, 0, 1.0f}, {16.0f, 0.25f, 0, 0.8f}});
    return t;
}

NoteTrack battleHats() {
    NoteTrack t = track(Tone::hat(), Scale(), 0.7f);
    // All eight bars, so the hats keep the pulse through the drum fill. They fall half a beat
    // after each beat, with every second one louder.
    for (int bar = 0; bar < 8; ++bar) {
        float b = 4.0f * static_cast<float>(bar);
        for (int i = 0; i < 4; ++i)
            t.notes.push_back({b + static_cast<float>(i) + 0.5f, 0.12f, 0, i % 2 ? 1.0f : 0.7f});
    }
    return t;
}

NoteTrack battleWood() {
    NoteTrack t = track(woodBlock(), Scale::minorPentatonic(kE5), 1.0f);
    for (int bar = 0; bar < 7; ++bar) {
        float b = 4.0f * static_cast<float>(bar);
        add(t, {{b + 0.75f, 0.1f, 3, 0.8f}, {b + 2.75f, 0.1f, 2, 0.7f}, {b + 3.5f, 0.1f, 3, 0.6f}});
    }
    return t;
}

NoteTrack battlePipa() {
    NoteTrack t = track(pipa(), Scale::minorPentatonic(kE4), 1.0f);
    const int riff[] = {0, 0, 3, 0, 4, 3, 5, 3};
    const float accents[] = {1.0f, 0.55f, 0.8f, 0.55f, 0.9f, 0.6f, 0.8f, 0.65f};
    for (int bar = 0; bar < 8; ++bar) {
        for (int i = 0; i < 8; ++i) {
            float beat = 4.0f * static_cast<float>(bar) + 0.5f * static_cast<float>(i);
            // The bar's root is added in scale degrees, not semitones, so the shifted riff stays
            // in the scale: in the third bar, with root 1, it becomes 1, 1, 4, 1, 5, 4, 6, 4.
            t.notes.push_back({beat, 0.25f, kBattleRoots[bar] + riff[i], accents[i]});
        }
    }
    return t;
}

NoteTrack battleBass() {
    NoteTrack t = track(drivingBass(), Scale::minorPentatonic(kE2), 1.0f);
    for (int bar = 0; bar < 8; ++bar) {
        for (int i = 0; i < 8; ++i) {
            float beat = 4.0f * static_cast<float>(bar) + 0.5f * static_cast<float>(i);
            // The fourth and eighth notes jump five degrees, an octave in this scale. Of the 64
            // notes only ten differ in pitch, so the renderer synthesises ten.
            int octave = i % 4 == 3 ? 5 : 0;
            t.notes.push_back({beat, 0.4f, kBattleRoots[bar] + octave, i % 2 ? 0.7f : 1.0f});
        }
    }
    return t;
}

NoteTrack battleLead() {
    NoteTrack t = track(reed(), Scale::minorPentatonic(kE4), 1.0f);
    // Silent for the first half, then without gaps from beat 16 to 32, the loop's end.
    add(t, {{16.0f, 1.0f, 5, 0.9f},
            {17.0f, 0.5f, 4, 0.7f},
            {17.5f, 0.5f, 3, 0.7f},
            {18.0f, 1.5f, 4, 0.85f},
            {19.5f, 0.5f, 5, 0.7f},
            {20.0f, 1.0f, 6, 0.9f},
            {21.0f, 0.5f, 5, 0.7f},
            {21.5f, 0.5f, 4, 0.7f},
            {22.0f, 2.0f, 5, 0.85f},
            {24.0f, 1.5f, 7, 0.9f},
            {25.5f, 0.5f, 6, 0.7f},
            {26.0f, 1.0f, 5, 0.8f},
            {27.0f, 1.0f, 4, 0.75f},
            {28.0f, 1.5f, 3, 0.85f},
            {29.5f, 0.5f, 4, 0.7f},
            {30.0f, 2.0f, 3, 0.8f}});
    return t;
}

}  // namespace

Tune Tunes::menu() {
    Tune tune;
    tune.loop.bpm = 80.0f;
    tune.loop.beats = 16;
    tune.loop.tracks = {menuZither(), menuFlute(true), menuFlute(false), menuBreath(), menuBass()};
    // One entry per track in the order above, so moving a track means moving its cutoff too: here
    // the breath is cut at 2500 Hz and the bass at 900.
    tune.cutoffsHz = {0.0f, 0.0f, 0.0f, 2500.0f, 900.0f};
    tune.loop.echoBeats = 0.75f;
    tune.loop.echoFeedback = 0.4f;
    tune.loop.echoWet = 0.3f;
    tune.loop.peak = 0.6f;
    return tune;
}

Tune Tunes::battle() {
    Tune tune;
    // The 32 beats of 0.4 s make 12.8 s, and the echo's 0.75 beat comes to 0.3 s.
    tune.loop.bpm = 150.0f;
    tune.loop.beats = 32;
    tune.loop.tracks = {battleDrums(), battleClap(), battleCymbal(), battleHats(),
                        battleWood(),  battlePipa(), battleBass(),   battleLead()};
    tune.cutoffsHz = {0.0f, 4000.0f, 6000.0f, 0.0f, 0.0f, 0.0f, 1200.0f, 2200.0f};
    tune.loop.echoBeats = 0.75f;
    tune.loop.echoFeedback = 0.25f;
    tune.loop.echoWet = 0.15f;
    tune.loop.peak = 0.7f;
    return tune;
}

}  // namespace scene
