#pragma once

namespace engine {

// Attack-decay-sustain-release loudness of one note, 0..1.
struct Envelope {
    float attack = 0.005f;  // seconds from silence to full level
    float decay = 0.1f;     // seconds from full level down to the sustain level
    float sustain = 0.7f;   // level held while the note is down
    float release = 0.15f;  // seconds from the note's end to silence

    // Level `t` seconds after the note began, for a note held `held` seconds. 0 before it and from
    // `held + release` on; a note let go during its attack or decay releases from where it was.
    float level(float t, float held) const;
};

}  // namespace engine
