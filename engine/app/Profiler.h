#pragma once

#include <cstdint>

namespace hm {

// How much memory the process holds. The figure is the resident set the OS reports, which is what
// a phone's memory killer looks at; a test may pose any figure instead.
class Profiler {
public:
    // Bytes; 0 when the OS does not tell.
    static std::int64_t totalAllocatedMemory();
    // A figure to report instead of the OS's (negative goes back to the OS).
    static void setTotalAllocatedMemoryOverride(std::int64_t bytes);
};

} // namespace hm
