/*
 * Adds up the distances between neighbouring corners; fewer than two give 0.
 */
#include "engine/navigation/NavMeshPath.h"

namespace hm {

float NavMeshPath::length() const {
  float total = 0;
  for (size_t i = 1; i < corners_.size(); ++i) total += Vector3::distance(corners_[i - 1], corners_[i]);
  return total;
}

}  // namespace hm
