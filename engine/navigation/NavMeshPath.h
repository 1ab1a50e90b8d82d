#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace hm {

enum class NavMeshPathStatus {
  Complete,  // reaches the target
  Partial,   // ends at the reachable point nearest the target
  Invalid,   // no path (start off the surface, or no surface)
};

// Corners of a path over the navigation surface, start and end included.
class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  void clearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::Invalid;
  }
  // Sum of the straight legs between corners.
  float length() const;

 private:
  friend class NavMesh;
  friend class NavMeshAgent;
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
};

}  // namespace hm
