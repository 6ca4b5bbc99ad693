#pragma once

#include <vector>

#include "engine/audio/NoteTrack.h"
#include "engine/audio/Synth.h"
#include "scene/sound/Tune.h"

namespace scene {

// Renders a tune as engine::Synth::renderLoop does, but synthesises each distinct note of a track only
// once and mixes in copies of it: tunes repeat their notes, and start-up cannot afford to render each.
class LoopRenderer {
public:
    explicit LoopRenderer(engine::Synth& synth) : synth_(synth) {}

    std::vector<float> render(const Tune& tune);

private:
    void addTrack(std::vector<float>& loop, const engine::NoteTrack& track, float cutoffHz,
                  float beatSeconds);
    engine::Tone toneFor(const engine::NoteTrack& track, const engine::Note& note, float beatSeconds) const;

    engine::Synth& synth_;
};

}  // namespace scene
