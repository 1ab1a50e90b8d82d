#pragma once
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMesh.h"

namespace hm {

// Marks the ground covered by the colliders on its object (and its children) with an area for the
// surface builder: "Not Walkable" (the default) cuts the surface out there, keeping the agent
// radius clear around it; another area keeps it walkable under that area.
class NavMeshModifierCollider : public Behaviour {
  HM_COMPONENT(NavMeshModifierCollider)

 public:
  int area = NavMesh::kNotWalkable;
  bool applyToChildren = true;
  // The object's own colliders add no geometry to the bake.
  bool ignoreFromBuild = false;

  bool usesFrameUpdates() const override { return false; }
};

}  // namespace hm
