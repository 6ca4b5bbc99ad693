/*
 * Splits a scale degree into octave and step, turns these into a MIDI note, and that into a
 * frequency, with note 69 at 440 Hz.
 */
#include "engine/audio/Scale.h"

#include <cmath>

namespace engine {

Scale Scale::majorPentatonic(int rootMidi) {
    return Scale(rootMidi, {0, 2, 4, 7, 9});
}

Scale Scale::minorPentatonic(int rootMidi) {
    return Scale(rootMidi, {0, 3, 5, 7, 10});
}

Scale::Scale(int rootMidi, std::vector<int> steps) : root_(rootMidi), steps_(std::move(steps)) {
    // Keeps the divisor in midi() above zero.
    if (steps_.empty()) steps_ = {0};
}

int Scale::midi(int degree) const {
    int n = static_cast<int>(steps_.size());
    // Rounds downwards for negative degrees too: with five steps, degree -1 gives octave -1 and
    // step index 4.
    int octave = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
    return root_ + 12 * octave + steps_[static_cast<size_t>(degree - octave * n)];
}

float Scale::frequency(int degree) const {
    return midiToHz(static_cast<float>(midi(degree)));
}

float Scale::midiToHz(float midi) {
    return 440.0f * std::exp2((midi - 69.0f) / 12.0f);
}

}  // namespace engine
