#pragma once

#include <vector>

#include "engine/audio/NoteTrack.h"

namespace engine {

// A tune that repeats: its tracks over a whole number of beats, with an echo that carries over the seam.
struct MusicLoop {
    float bpm = 96.0f;
    int beats = 16;
    std::vector<NoteTrack> tracks;
    float echoBeats = 0.75f;  // delay of the echo; 0 for none
    float echoFeedback = 0.35f;
    float echoWet = 0.25f;
    float peak = 0.8f;  // loudest sample after rendering, 0..1
};

}  // namespace engine
