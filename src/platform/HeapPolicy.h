#pragma once

namespace platform {

// How the process's heap treats memory that start-up's painting, spread over several threads, frees
// again: each thread would keep what it freed in a heap of its own, tens of megabytes in all.
class HeapPolicy {
public:
    // Blocks from this size on (a picture being painted, 128 pixels square and up) are mapped on their
    // own and go back to the system when freed.
    static constexpr int kOwnMappingBytes = 256 * 1024;

    // Call before any other thread starts: every thread allocates from the one heap, and large blocks
    // are mapped on their own.
    static void shareOneHeap();
    // Hands the heap's free memory back to the system, after a burst of short-lived buffers.
    static void releaseFreeMemory();
};

}  // namespace platform
