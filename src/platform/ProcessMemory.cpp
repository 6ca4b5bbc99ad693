/*
 * Reads the RssAnon line of Linux's /proc/self/status and turns its kilobytes into megabytes;
 * without the file or the line the answer is 0.
 */
#include "platform/ProcessMemory.h"

#include <cstdio>

namespace platform {

double ProcessMemory::anonymousMb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0.0;
    char line[256];
    double kb = 0.0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "RssAnon: %lf kB", &kb) == 1) break;
    std::fclose(status);
    return kb / 1024.0;
}

}  // namespace platform
