#pragma once

#include "engine/math/RandomGenerator.h"

namespace hm {

// The process-wide generator that game code draws from. Only game code uses it:
// the game reseeds it often and its maps, spawns and names depend on the exact
// order of draws, so engine systems keep RandomGenerator streams of their own.
// At process start it is seeded from the clock (every launch differs, as players
// expect); runs that must repeat call initState (the app's --seed does).
// Main thread only.
class Random {
public:
    Random() = delete;

    static void initState(int seed) { generator().initState(seed); }
    static RandomState state() { return generator().state(); }
    static void setState(const RandomState& s) { generator().setState(s); }

    // [a, b); b <= a gives a. One draw.
    static int range(int a, int b) { return generator().range(a, b); }
    // [a, b], both ends included. One draw.
    static float range(float a, float b) { return generator().range(a, b); }
    // [0, 1], both ends included. One draw.
    static float value() { return generator().value(); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Quaternion rotation() { return generator().rotation(); }

    // The one shared stream behind the statics.
    static RandomGenerator& generator();
};

} // namespace hm
