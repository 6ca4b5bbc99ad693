#pragma once

#include <vector>

namespace engine {

// Maps scale degrees to pitches: degree 0 is the root, each further degree the next step of the scale,
// going on through the octaves (negative degrees lie below the root).
class Scale {
public:
    // The five-tone scale of most Chinese tunes (gong mode), rooted at a MIDI note (60 is middle C).
    static Scale majorPentatonic(int rootMidi);
    // Its sadder relative (yu mode).
    static Scale minorPentatonic(int rootMidi);

    Scale() : Scale(majorPentatonic(60)) {}
    // `steps`: semitones above the root within one octave, ascending, starting with 0.
    Scale(int rootMidi, std::vector<int> steps);

    int midi(int degree) const;
    float frequency(int degree) const;
    static float midiToHz(float midi);

private:
    int root_;
    std::vector<int> steps_;
};

}  // namespace engine
