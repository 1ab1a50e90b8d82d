/*
 * Measures the processor count and top frequency once, with a kernel-file reader and an engine
 * query listed in that order for each value.
 */
#include "game/services/CPUInfo.h"

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/app/Files.h"
#include "engine/app/SystemInfo.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/core/Utils.h"

namespace hm::game {

namespace {

const char* kCpuFolder = "/sys/devices/system/cpu";

bool countFromKernel(CPUInfo::InfoData& info) {
    int count = 0;
    for (const std::string& dir : Files::listDirs(kCpuFolder)) {
        std::string name = dir.substr(dir.find_last_of('/') + 1);
        name = Strings::toLower(name.substr(0, name.find('.')));
        // Counts only "cpu" followed by a number: "cpu3" leaves "3" and counts, while "cpufreq"
        // leaves "freq" and does not.
        if (name.size() > 3 && Strings::startsWith(name, "cpu") && Format::parseInt(name.substr(3))) ++count;
    }
    info.CPUCount = count;
    return count > 0;
}

bool countFromEngine(CPUInfo::InfoData& info) {
    info.CPUCount = SystemInfo::processorCount();
    return true;
}

bool frequencyFromKernel(CPUInfo::InfoData& info) {
    std::int64_t best = 0;
    for (int i = 0; i < info.CPUCount; ++i) {
        std::string path = std::string(kCpuFolder) + "/cpu" + std::to_string(i) + "/cpufreq/cpuinfo_max_freq";
        auto text = Files::readText(path);
        if (!text) throw std::runtime_error("cannot read " + path);
        // The file gives kHz, so 2400000 becomes 2400000000 Hz. The highest core wins, and text
        // that is not a number is skipped.
        if (auto khz = Format::parseInt64(Strings::trim(*text)); khz && *khz * 1000 > best) best = *khz * 1000;
    }
    info.CPUFreqHz = best;
    return true;
}

bool frequencyFromEngine(CPUInfo::InfoData& info) {
    // Widened before multiplying, since 2400 times 1000000 would overflow a 32-bit int.
    info.CPUFreqHz = static_cast<std::int64_t>(SystemInfo::processorFrequency()) * 1000000;
    return true;
}

} // namespace

const CPUInfo::InfoData& CPUInfo::Info() {
    // The static initialiser runs once, even with concurrent first callers; later calls return the
    // same record.
    static const InfoData info = [] {
        InfoData d;
        using Trial = std::function<bool(InfoData&)>;
        Utils::SequencedTrials(d, std::vector<Trial>{countFromKernel, countFromEngine});
        // Must follow the count, because frequencyFromKernel loops up to CPUCount.
        Utils::SequencedTrials(d, std::vector<Trial>{frequencyFromKernel, frequencyFromEngine});
        return d;
    }();
    return info;
}

} // namespace hm::game
