#pragma once

#include <cmath>

namespace hm::tween::detail {

// A tween's played time (delay included) after a move, kept in [0, total]. Frame times are floats:
// a second of 0.01 s frames adds up to a hair under 1. Times within kSnap of the end or of a loop
// boundary count as on it, so loops and the end are not missed.
inline double snapPlayedTime(double full, double total, double delay, double duration) {
  if (!(full >= 0)) full = 0;
  constexpr double kSnap = 1e-5;
  if (full > total - kSnap) full = total;
  if (duration > 0 && full > delay) {
    const double inLoops = (full - delay) / duration;
    const double nearest = std::round(inLoops);
    if (std::fabs(inLoops - nearest) * duration < kSnap) full = delay + nearest * duration;
  }
  return full;
}

}  // namespace hm::tween::detail
