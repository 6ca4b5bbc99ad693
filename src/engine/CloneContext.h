#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Tracked.h"

namespace engine {

// While a template is being copied, every Ref that is copy-constructed notes itself here; once the
// whole copy exists, references into the original hierarchy are pointed at the matching copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void map(const Tracked* original, Tracked* copy) { copies_[original] = copy; }
    void remapAll();

    static CloneContext* active() { return active_; }
    void note(RefBase* ref) { refs_.push_back(ref); }
    void forget(RefBase* ref);

private:
    static inline CloneContext* active_ = nullptr;  // one copy at a time, on the main thread
    CloneContext* previous_ = nullptr;
    std::unordered_map<const Tracked*, Tracked*> copies_;
    std::vector<RefBase*> refs_;
};

}  // namespace engine
