#include "engine/app/Profiler.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace hm {

namespace {
std::atomic<std::int64_t> g_override{-1};
}

std::int64_t Profiler::totalAllocatedMemory() {
    if (const std::int64_t o = g_override.load(); o >= 0) return o;
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return residentPages * (pageSize > 0 ? pageSize : 4096);
}

void Profiler::setTotalAllocatedMemoryOverride(std::int64_t bytes) { g_override.store(bytes < 0 ? -1 : bytes); }

} // namespace hm
