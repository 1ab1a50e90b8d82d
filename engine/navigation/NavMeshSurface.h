#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSettings.h"

namespace hm {

class NavMeshData;

enum class CollectObjects {
  All,       // every collider in the loaded scenes
  Children,  // the colliders below this object
};

// Bakes a navigation surface from physics colliders (never render meshes) when asked, within
// the call. While enabled, its surface is the one queries and agents use.
class NavMeshSurface : public Behaviour {
  HM_COMPONENT(NavMeshSurface)

 public:
  NavMeshSurface() = default;
  // A copy has the settings but no baked surface of its own.
  NavMeshSurface(const NavMeshSurface& other);
  ~NavMeshSurface() override;

  int layerMask = LayerMask::kAllLayers;
  CollectObjects collectObjects = CollectObjects::Children;
  int defaultArea = NavMesh::kWalkable;
  // Colliders on objects that carry a NavMeshAgent (and below them) are not baked.
  bool ignoreNavMeshAgent = true;
  NavMeshBuildSettings settings;

  // Bakes now. False (logged) when nothing could be baked; the previous surface then stays.
  bool buildNavMesh();
  void removeData();
  const std::shared_ptr<NavMeshData>& navMeshData() const { return data_; }
  // The triangles and area volumes a bake would read as things stand now.
  NavMeshBuildGeometry collectGeometry() const;

  void onEnable() override;
  void onDisable() override;
  bool usesFrameUpdates() const override { return false; }

 private:
  std::shared_ptr<NavMeshData> data_;
};

}  // namespace hm
