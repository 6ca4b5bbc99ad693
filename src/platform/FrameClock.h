#pragma once

#include <cstdint>

#include "engine/Clock.h"
#include "engine/FixedClock.h"

namespace platform {

// The wall clock of a run that chose its own: it starts at a given local date and time, runs on by the
// seconds of the frames it is given and jumps on when told. Its zone is UTC, so the date and time the
// game reads are the ones given.
class FrameClock final : public engine::Clock {
public:
    explicit FrameClock(const engine::LocalDateTime& start);

    engine::LocalDateTime now() const override { return clock_.now(); }

    // It keeps to four-digit years: it stops at the last second of kLastYear, as a date past it would
    // read as no date the game stores.
    static constexpr int kLastYear = 9999;

    // A frame's seconds; parts of a second add up, so the clock keeps pace with the frames.
    void advance(float seconds);
    // Jumps on by whole seconds; false, the clock unmoved, for a jump past its last second.
    bool moveOn(int64_t seconds);

private:
    engine::FixedClock clock_;
    double partSecond_ = 0.0;
};

}  // namespace platform
