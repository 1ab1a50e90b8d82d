#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace hm::game {

// A developer overlay that watches memory for leaks: a forced collection every second of real
// time, the growth between the levels left after consecutive collections summed up, and a leak
// rate over ten-second windows, drawn with an outlined font over a dimmed screen. "memchk" makes
// one; each stays to the end of the process.
class MemoryChecker : public Behaviour {
    HM_COMPONENT(MemoryChecker)

public:
    static constexpr const char* kObjectName = "MEMORY CHECKER";
    static constexpr const char* kLogFile = "memorystate.txt";

    // A new checker on an object of its own (every call makes another).
    static MemoryChecker* Spawn();

    std::int64_t memory = 0;
    std::int64_t fPrevLevelAfter = 0;
    std::int64_t totalLeaked = 0;
    int leakChecks = 0;
    bool measured = false;
    double leakPerS = 0.0;

    struct Line {
        std::string text;
        Color color;
    };
    // The overlay's lines, top to bottom, with the colour each is drawn in.
    Line leakLine() const;
    std::string allocatedLine() const;
    std::string totalLine() const;
    std::string checkedLine() const;

    // Draws at (x, y) with a one-pixel black outline, in the current colour.
    static void DrawString(float x, float y, const std::string& text);

    // Writes the allocated megabytes ("0.00", CR-LF) every second of real time into
    // memorystate.txt in the working folder, emptied first. Not started by the checker itself.
    Coroutine MemoryLogging();

protected:
    void start() override;
    void update() override;
    void onGUI() override;

private:
    Coroutine collectRoutine();
    Coroutine leakRateRoutine();
};

} // namespace hm::game
