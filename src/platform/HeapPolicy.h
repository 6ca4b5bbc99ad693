#pragma once

namespace platform {

// How the process's heap treats memory that start-up's painting, spread over several threads, frees
// again: each thread would keep what it freed in a heap of its own, tens of megabytes in all.
class HeapPolicy {
public:
    // Call before any other thread starts: every thread allocates from the one heap.
    static void shareOneHeap();
    // Hands the heap's free memory back to the system, after a burst of short-lived buffers.
    static void releaseFreeMemory();
};

}  // namespace platform
