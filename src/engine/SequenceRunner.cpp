#include "engine/SequenceRunner.h"

#include <algorithm>

namespace engine {

SequenceRunner::~SequenceRunner() {
    clear();
}

SequenceHandle SequenceRunner::start(Behaviour* owner, Sequence sequence, uint64_t frame, double scaledTime) {
    Sequence::Handle h = sequence.release();
    if (!h) return {};
    uint64_t id = nextId_++;
    entries_.push_back({id, h, owner, Sequence::Wait::None, 0.0, frame, false, false});
    resume(entries_.back(), frame, scaledTime);
    collect();
    return isRunning(id) ? SequenceHandle{id} : SequenceHandle{};
}

void SequenceRunner::resume(Entry& e, uint64_t frame, double scaledTime) {
    // The vector may grow while the coroutine runs (it may start others), so keep the id, not `e`.
    uint64_t id = e.id;
    Sequence::Handle h = e.handle;
    e.running = true;
    ++resumeDepth_;
    h.resume();
    --resumeDepth_;
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& x) { return x.id == id; });
    it->running = false;
    if (h.done()) {
        it->stopped = true;
        return;
    }
    auto& promise = h.promise();
    it->wait = promise.wait;
    it->waitFrame = frame;
    it->resumeAt = scaledTime + promise.waitSeconds;
}

void SequenceRunner::stop(uint64_t id) {
    for (Entry& e : entries_)
        if (e.id == id) e.stopped = true;
    collect();
}

void SequenceRunner::stopOwnedBy(const Behaviour* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.stopped = true;
    collect();
}

bool SequenceRunner::isRunning(uint64_t id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const Entry& e) { return e.id == id && !e.stopped; });
}

void SequenceRunner::resumeTimed(uint64_t frame, double scaledTime) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.stopped || e.running || e.waitFrame >= frame) continue;
        bool due = (e.wait == Sequence::Wait::NextFrame) ||
                   (e.wait == Sequence::Wait::Seconds && scaledTime >= e.resumeAt);
        if (due) resume(e, frame, scaledTime);
    }
    collect();
}

void SequenceRunner::resumeEndOfFrame(uint64_t frame, double scaledTime) {
    // Only waits that began before this phase: a sequence that waits again goes on next frame.
    std::vector<uint64_t>& due = dueScratch_;  // kept between frames: no allocation per frame
    due.clear();
    for (const Entry& e : entries_)
        if (!e.stopped && !e.running && e.wait == Sequence::Wait::EndOfFrame) due.push_back(e.id);
    for (uint64_t id : due) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& x) { return x.id == id; });
        if (it == entries_.end() || it->stopped) continue;
        resume(*it, frame, scaledTime);
    }
    collect();
}

void SequenceRunner::collect() {
    // A sequence that stops itself is freed once it has suspended, never while it runs.
    if (resumeDepth_ > 0) return;
    auto dead = [](const Entry& e) { return e.stopped && !e.running; };
    for (Entry& e : entries_)
        if (dead(e)) e.handle.destroy();
    std::erase_if(entries_, dead);
}

void SequenceRunner::clear() {
    for (Entry& e : entries_)
        e.handle.destroy();
    entries_.clear();
}

}  // namespace engine
