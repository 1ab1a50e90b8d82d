#pragma once

#include "engine/time/Coroutine.h"

namespace hm::game {

// The named waits of the game's frame-stepped routines.
//
// General: shared wait objects on scaled game time, handed to any number of routines at once;
// pausing (time scale 0) holds them. Realtime: a new wait on real time on every call, so it goes on
// while the game is paused.
struct CoroutineUtils {
    struct General {
        static inline const hm::WaitForEndOfFrame WaitForEndOfFrame{};
        static inline const hm::WaitForSeconds WaitFor5000Ms{5.0f};
        static inline const hm::WaitForSeconds WaitFor4000Ms{4.0f};
        static inline const hm::WaitForSeconds WaitFor3500Ms{3.5f};
        static inline const hm::WaitForSeconds WaitFor3000Ms{3.0f};
        static inline const hm::WaitForSeconds WaitFor2000Ms{2.0f};
        static inline const hm::WaitForSeconds WaitFor1500Ms{1.5f};
        static inline const hm::WaitForSeconds WaitFor1000Ms{1.0f};
        static inline const hm::WaitForSeconds WaitFor500Ms{0.5f};
        static inline const hm::WaitForSeconds WaitFor300Ms{0.3f};
        static inline const hm::WaitForSeconds WaitFor250Ms{0.25f};
        static inline const hm::WaitForSeconds WaitFor200Ms{0.2f};
        static inline const hm::WaitForSeconds WaitFor100Ms{0.1f};
        static inline const hm::WaitForSeconds WaitFor50Ms{0.05f};
    };

    struct Realtime {
        static hm::WaitForSecondsRealtime WaitFor5000Ms() { return {5.0f}; }
        static hm::WaitForSecondsRealtime WaitFor3000Ms() { return {3.0f}; }
        static hm::WaitForSecondsRealtime WaitFor1500Ms() { return {1.5f}; }
        static hm::WaitForSecondsRealtime WaitFor1250Ms() { return {1.25f}; }
        static hm::WaitForSecondsRealtime WaitFor1000Ms() { return {1.0f}; }
        static hm::WaitForSecondsRealtime WaitFor500Ms() { return {0.5f}; }
        static hm::WaitForSecondsRealtime WaitFor300Ms() { return {0.3f}; }
        static hm::WaitForSecondsRealtime WaitFor200Ms() { return {0.2f}; }
        static hm::WaitForSecondsRealtime WaitFor100Ms() { return {0.1f}; }
        static hm::WaitForSecondsRealtime WaitFor50Ms() { return {0.05f}; }
    };
};

} // namespace hm::game
