#pragma once

#include <cstdint>

#include "engine/audio/Envelope.h"

namespace engine {

enum class Waveform : uint8_t { Sine, Triangle, Square, Saw, Noise };

// One synthesised sound, or, with its frequency and duration set per note, an instrument.
struct Tone {
    Waveform wave = Waveform::Sine;
    float frequency = 440.0f;  // Hz at the start; for noise, how often it picks a new value (0: every sample)
    float duration = 0.25f;    // seconds held; the release rings on after it
    float volume = 0.5f;       // peak amplitude, 0..1
    float slide = 0.0f;        // semitones the pitch has moved by the end of the held part
    float duty = 0.5f;         // square: part of the period spent high
    float vibratoDepth = 0.0f;  // semitones
    float vibratoRate = 5.0f;   // Hz
    float fmRatio = 0.0f;       // phase modulation: modulator frequency over the tone's
    float fmIndex = 0.0f;       // modulation depth in radians at full level; follows the envelope
    Envelope envelope;

    // Seconds from the start to silence.
    float length() const { return duration + envelope.release; }

    // Starting points that sound like instruments rather than test signals.
    static Tone pluck();  // plucked zither string
    static Tone flute();  // breathy bamboo flute with vibrato
    static Tone bass();   // round low line
    static Tone bell();   // temple bell, long ring
    static Tone drum();   // low drum hit
    static Tone hat();    // short bright tick
};

}  // namespace engine
