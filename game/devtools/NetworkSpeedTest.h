#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hm::game {

// Measures the download speed by fetching a large public file, keeping the last 20 results by
// hour of the day. Nothing in the game starts it; the file's address is a setting, empty here.
class NetworkSpeedTest {
public:
    NetworkSpeedTest() = delete;
    static constexpr std::size_t kMaxEntries = 20;

    // The test file's address; empty: no measurement is made.
    static inline std::string testFileUrl;
    // How the file is fetched (tests pose one); none: the engine's web request.
    static inline std::function<bool(const std::string& url, const std::string& path)> download;
    // The tick clock in milliseconds (tests pose one); none: the steady clock.
    static inline std::function<long long()> tickMilliseconds;

    // One measurement, blocking until the download has finished; false (nothing recorded) when
    // there is no address or the download failed. The file goes into the data folder and is
    // removed afterwards.
    static bool MeasureNetworkSpeed(std::chrono::system_clock::time_point now);
    // 1024 / seconds, rounded half to even, divided by 100.
    static double speedValue(double seconds);

    static const std::vector<std::pair<int, double>>& internetSpeed() { return entries(); }
    static void resetForTests();

private:
    static std::vector<std::pair<int, double>>& entries();
};

} // namespace hm::game
