#include "engine/app/SystemInfo.h"

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

#include <mutex>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace hm {
namespace {

struct InfoState {
    std::mutex mutex;
    std::optional<std::string> deviceModel;
    std::optional<int> memory;
    std::optional<int> processors;
    std::optional<int> frequency;
    std::string graphicsDevice = "Null Device";
    std::optional<std::string> os;
    std::optional<std::string> deviceId; // override
    std::string cachedId;
    unsigned cachedIdGeneration = ~0u;
};

InfoState& state() {
    static InfoState* s = new InfoState();
    return *s;
}

std::string firstLine(const std::string& path) {
    auto text = Files::readText(path);
    if (!text) return {};
    return Strings::trim(text->substr(0, text->find('\n')));
}

bool isDeviceId(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

std::string newDeviceId() {
    std::random_device rd;
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) { // 128 bits
        std::uint32_t v = rd();
        for (int k = 0; k < 4; ++k) {
            id.push_back(hex[(v >> (8 * k + 4)) & 15]);
            id.push_back(hex[(v >> (8 * k)) & 15]);
        }
    }
    return id;
}

} // namespace

int SystemInfo::memoryMBFromMeminfo(const std::string& meminfo) {
    for (const auto& line : Strings::split(meminfo, '\n')) {
        if (!Strings::startsWith(line, "MemTotal:")) continue;
        auto parts = Strings::splitBlanks(line.substr(9));
        if (parts.empty()) return 0;
        auto kb = Format::parseInt64(parts[0]);
        return kb && *kb > 0 ? static_cast<int>(*kb / 1024) : 0;
    }
    return 0;
}

int SystemInfo::frequencyMHzFromCpuinfo(const std::string& cpuinfo) {
    double best = 0;
    for (const auto& line : Strings::split(cpuinfo, '\n')) {
        if (!Strings::startsWith(line, "cpu MHz")) continue;
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        if (auto v = Format::parseDouble(line.substr(colon + 1)); v && *v > best) best = *v;
    }
    return static_cast<int>(best + 0.5);
}

std::string SystemInfo::deviceModel() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.deviceModel) return *s.deviceModel;
    }
    std::string model = firstLine("/sys/devices/virtual/dmi/id/product_name");
    if (model.empty() || model == "System Product Name" || model == "To Be Filled By O.E.M.") model = "PC";
    std::lock_guard lock(s.mutex);
    if (!s.deviceModel) s.deviceModel = model;
    return *s.deviceModel;
}

int SystemInfo::systemMemorySize() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.memory) return *s.memory;
    }
    int mb = 0;
    if (auto text = Files::readText("/proc/meminfo")) mb = memoryMBFromMeminfo(*text);
    if (mb <= 0) {
        long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
        if (pages > 0 && size > 0) mb = static_cast<int>(static_cast<long long>(pages) * size / (1024 * 1024));
    }
    std::lock_guard lock(s.mutex);
    if (!s.memory) s.memory = mb;
    return *s.memory;
}

int SystemInfo::processorCount() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.processors) return *s.processors;
    }
    long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    if (n <= 0) n = static_cast<long>(std::thread::hardware_concurrency());
    std::lock_guard lock(s.mutex);
    if (!s.processors) s.processors = n > 0 ? static_cast<int>(n) : 1;
    return *s.processors;
}

int SystemInfo::processorFrequency() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.frequency) return *s.frequency;
    }
    int mhz = 0;
    if (auto khz = Format::parseInt64(firstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")); khz && *khz > 0)
        mhz = static_cast<int>(*khz / 1000);
    if (mhz <= 0)
        if (auto text = Files::readText("/proc/cpuinfo")) mhz = frequencyMHzFromCpuinfo(*text);
    std::lock_guard lock(s.mutex);
    if (!s.frequency) s.frequency = mhz;
    return *s.frequency;
}

std::string SystemInfo::graphicsDeviceName() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.graphicsDevice;
}

std::string SystemInfo::operatingSystem() {
    auto& s = state();
    {
        std::lock_guard lock(s.mutex);
        if (s.os) return *s.os;
    }
    std::string os = "Linux";
    struct utsname u{};
    if (::uname(&u) == 0) os = std::string(u.sysname) + " " + u.release + " " + u.machine;
    std::lock_guard lock(s.mutex);
    if (!s.os) s.os = os;
    return *s.os;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    auto& s = state();
    unsigned gen = Application::dataFolderGeneration();
    {
        std::lock_guard lock(s.mutex);
        if (s.deviceId) return *s.deviceId;
        if (s.cachedIdGeneration == gen && !s.cachedId.empty()) return s.cachedId;
    }
    std::string path = Files::join(Application::persistentDataPath(), "device-id");
    std::string id;
    std::error_code ec;
    if (auto text = Files::readText(path, &ec)) {
        id = Strings::trim(*text);
        if (!isDeviceId(id)) {
            Debug::logError("device-id file \"" + path + "\" is not a device id; making a new one");
            Files::rename(path, path + ".corrupt");
            id.clear();
        }
    }
    if (id.empty()) {
        id = newDeviceId();
        std::error_code wec;
        if (!Files::writeText(path, id + "\n", &wec))
            Debug::logError("Cannot write \"" + path + "\": " + wec.message() + " (the device id will change next run)");
    }
    std::lock_guard lock(s.mutex);
    s.cachedId = id;
    s.cachedIdGeneration = gen;
    return id;
}

void SystemInfo::setDeviceModel(const std::string& v) {
    std::lock_guard lock(state().mutex);
    state().deviceModel = v;
}
void SystemInfo::setSystemMemorySize(int mb) {
    std::lock_guard lock(state().mutex);
    state().memory = mb;
}
void SystemInfo::setProcessorCount(int n) {
    std::lock_guard lock(state().mutex);
    state().processors = n;
}
void SystemInfo::setProcessorFrequency(int mhz) {
    std::lock_guard lock(state().mutex);
    state().frequency = mhz;
}
void SystemInfo::setGraphicsDeviceName(const std::string& v) {
    std::lock_guard lock(state().mutex);
    state().graphicsDevice = v;
}
void SystemInfo::setOperatingSystem(const std::string& v) {
    std::lock_guard lock(state().mutex);
    state().os = v;
}
void SystemInfo::setDeviceUniqueIdentifier(const std::string& v) {
    std::lock_guard lock(state().mutex);
    state().deviceId = v;
}

void SystemInfo::clearOverrides() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.deviceModel.reset();
    s.memory.reset();
    s.processors.reset();
    s.frequency.reset();
    s.graphicsDevice = "Null Device";
    s.os.reset();
    s.deviceId.reset();
    s.cachedId.clear();
}

} // namespace hm
