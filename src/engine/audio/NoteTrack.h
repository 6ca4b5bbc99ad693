#pragma once

#include <vector>

#include "engine/audio/Note.h"
#include "engine/audio/Scale.h"
#include "engine/audio/Tone.h"

namespace engine {

// One voice of a tune: an instrument playing notes of a scale.
struct NoteTrack {
    Tone instrument;  // frequency and duration are set per note
    Scale scale;
    std::vector<Note> notes;
    float gain = 1.0f;
};

}  // namespace engine
