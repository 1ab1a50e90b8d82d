#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Debug.h"

namespace hm::game {

// Shared utilities of the game: the game clock, store and platform queries, small helpers.
// Only what the profile store and the analytics facade use is here so far; the game clock follows
// the back end's server time once the back-end client exists, and falls back to the device's UTC
// clock until then.
class Utils {
public:
    Utils() = delete;

    // The game clock, seconds since 1970 UTC. In the profile hub's local-time mode the device's
    // local wall clock instead.
    static std::int64_t getSystemTimestamp();
    // The device's local wall-clock time (its time-zone offset included) as seconds since 1970.
    static std::int64_t getLocalTimestamp();

    static std::string GetCurrentStoreName() { return "google"; }
    // The analytics SDK exists and holds at least one downloaded remote-configuration resource.
    static bool isSwrveInitializedAndDownloadedResources();
    // Asks the shop to restore purchases again after a profile reset.
    static void repeatAutoRestore();

    // Runs the trials on the state in order until one returns true. A trial that throws is logged
    // and the next one runs.
    template <class State>
    static void SequencedTrials(State& state, const std::vector<std::function<bool(State&)>>& trials) {
        for (const auto& trial : trials) {
            try {
                if (trial(state)) return;
            } catch (const std::exception& e) {
                Debug::logWarning(std::string("SequencedTrials EXC (don't worry): ") + e.what());
            } catch (...) {
                Debug::logWarning("SequencedTrials EXC (don't worry): unknown exception");
            }
        }
    }
};

} // namespace hm::game
