#pragma once

namespace platform {

// What the process holds in memory now, as the kernel tells it.
class ProcessMemory {
public:
    ProcessMemory() = delete;

    // Anonymous memory resident now (RssAnon: the heap and the stacks, not the mapped files), in MB;
    // 0 where the system does not tell.
    static double anonymousMb();
};

}  // namespace platform
