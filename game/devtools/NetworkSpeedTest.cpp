/*
 * Times one blocking download and files the result under the local hour. The duration comes from
 * the tick clock, while the caller's wall-clock time only names the temporary file and supplies
 * the hour. Results live in one function-local list, oldest first.
 */
#include "game/devtools/NetworkSpeedTest.h"

#include <cmath>
#include <ctime>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Files.h"
#include "engine/app/WebRequest.h"

namespace hm::game {

std::vector<std::pair<int, double>>& NetworkSpeedTest::entries() {
    static std::vector<std::pair<int, double>> list;
    return list;
}

void NetworkSpeedTest::resetForTests() {
    entries().clear();
    testFileUrl.clear();
    download = nullptr;
    tickMilliseconds = nullptr;
}

double NetworkSpeedTest::speedValue(double seconds) {
    // Keeps the division finite: a zero or negative duration counts as one millisecond and gives
    // 10240.
    if (seconds <= 0.0) seconds = 0.001;
    // For 3 seconds, 1024 / 3 is 341.33, which rounds to 341 and gives 3.41.
    return std::nearbyint(1024.0 / seconds) / 100.0;
}

bool NetworkSpeedTest::MeasureNetworkSpeed(std::chrono::system_clock::time_point now) {
    if (testFileUrl.empty()) {
        Debug::logWarning("network speed test: no test file address is set");
        return false;
    }
    auto ticks = [] {
        if (tickMilliseconds) return tickMilliseconds();
        return static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count());
    };
    const long long before = ticks();
    const long long stamp =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Inside the data folder, joined with the platform's separator.
    const std::string path = Files::join(Application::dataFolderPath(), std::to_string(stamp));
    const bool fetched = download ? download(testFileUrl, path) : WebRequest::downloadToFile(testFileUrl, path);
    if (!fetched) {
        Debug::logError("network speed test: the download of " + testFileUrl + " failed");
        // The removal's outcome is dropped, so a failed download reports false either way.
        std::error_code ignored;
        (void)Files::remove(path, &ignored);
        return false;
    }
    const double seconds = static_cast<double>(ticks() - before) / 1000.0;
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto& list = entries();
    list.emplace_back(local.tm_hour, speedValue(seconds));
    // One entry is added per call, so dropping the single oldest one restores the limit.
    if (list.size() > kMaxEntries) list.erase(list.begin());
    std::error_code ignored;
    (void)Files::remove(path, &ignored);
    return true;
}

} // namespace hm::game
