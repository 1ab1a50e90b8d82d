/*
 * Maps a touch phase to a fixed string, with "?" for a value outside the enumeration.
 */
#include "engine/input/Touch.h"

namespace hm {

const char* touchPhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
  }
  return "?";
}

}  // namespace hm
