/*
 * Holds one program-wide set of frame clocks as static members, so there is no instance to pass
 * around. Totals are kept in double and narrowed to float on read, with double getters for callers
 * such as coroutine waits that compare against target times. The public setters change step sizes
 * and time scale, not the clocks themselves.
 */
#pragma once
#include <cstdint>

namespace hm {

// Timers compare against sums of float frame times: 5 × 0.02f falls just short of 0.1f, and a
// 0.1 s wait must still end on the fifth frame.
inline constexpr double kTimeEpsilon = 1e-5;

// Frame timing. Written by the engine's frame loop only; read by everyone.
class Time {
 public:
  // Inside a fixed step this is the fixed length, so the same movement code works in both kinds of
  // update.
  static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float smoothDeltaTime() { return smoothDeltaTime_; }
  static float fixedDeltaTime() { return fixedDeltaTime_; }
  // Keeps the step above zero; NaN fails the comparison and also becomes 0.0001.
  static void setFixedDeltaTime(float v) { fixedDeltaTime_ = v > 0.0001f ? v : 0.0001f; }
  static float maximumDeltaTime() { return maximumDeltaTime_; }
  static void setMaximumDeltaTime(float v) { maximumDeltaTime_ = v; }
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static double realtimeSinceStartupAsDouble() { return realtime_; }
  // Subtracts in double before narrowing, so a short span late in a long run keeps its precision.
  static float timeSinceLevelLoad() { return static_cast<float>(time_ - levelLoadTime_); }
  static float timeScale() { return timeScale_; }
  // A scale of -1 is stored as 0.
  static void setTimeScale(float v) { timeScale_ = v < 0 ? 0 : v; }
  static int frameCount() { return frameCount_; }
  static bool inFixedTimeStep() { return inFixedStep_; }

 private:
  friend class Engine;
  friend class SceneManager;
  friend struct SceneOps;
  static void reset();

  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  static inline float smoothDeltaTime_ = 0;
  static inline float fixedDeltaTime_ = 0.02f;
  static inline float maximumDeltaTime_ = 1.0f / 3.0f;
  static inline double time_ = 0;
  static inline double fixedTime_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline double levelLoadTime_ = 0;
  static inline float timeScale_ = 1;
  static inline int frameCount_ = 0;
  static inline bool inFixedStep_ = false;
};

}  // namespace hm
