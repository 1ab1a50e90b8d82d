#pragma once

#include <cstdint>

namespace hm::game {

// The processor count and the highest core frequency, found once per process (read from the
// kernel's cpu folders, else from the engine's device information).
class CPUInfo {
public:
    struct InfoData {
        int CPUCount = 0;
        std::int64_t CPUFreqHz = 0;
    };

    CPUInfo() = delete;
    static const InfoData& Info();
    static void PrintCPUInfo() { (void)Info(); }
};

} // namespace hm::game
