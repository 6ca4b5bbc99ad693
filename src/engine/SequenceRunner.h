#pragma once

#include <cstdint>
#include <vector>

#include "engine/Sequence.h"

namespace engine {

class Behaviour;

// Owns the running timed sequences of a scene and resumes them at their phase of the frame.
class SequenceRunner {
public:
    SequenceRunner() = default;
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence up to its first wait; a handle of 0 when it finished at once.
    SequenceHandle start(Behaviour* owner, Sequence sequence, uint64_t frame, double scaledTime);
    void stop(uint64_t id);
    void stopOwnedBy(const Behaviour* owner);
    bool isRunning(uint64_t id) const;
    size_t count() const { return entries_.size(); }

    // After the frame updates: second waits that have elapsed and next-frame waits.
    void resumeTimed(uint64_t frame, double scaledTime);
    // After rendering.
    void resumeEndOfFrame(uint64_t frame, double scaledTime);
    void clear();

private:
    struct Entry {
        uint64_t id;
        Sequence::Handle handle;
        const Behaviour* owner;
        Sequence::Wait wait;
        double resumeAt;
        uint64_t waitFrame;  // frame in which the wait began
        bool stopped;
        bool running;
    };
    void resume(Entry& e, uint64_t frame, double scaledTime);
    void collect();

    std::vector<Entry> entries_;
    std::vector<uint64_t> dueScratch_;
    uint64_t nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace engine
