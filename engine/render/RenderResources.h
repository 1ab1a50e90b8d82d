#pragma once
#include <cstdint>
#include <vector>

namespace hm {

// Identity of assets that a back end mirrors on the GPU (meshes, textures). Back ends key their
// buffers by id and drop them when the asset reports its release, so no asset holds GPU state and
// assets may outlive any back end (cached primitive meshes live for the whole process).
class RenderResources {
 public:
  static uint64_t nextId();
  static void released(uint64_t id);
  // Ids released since the last call (the active back end frees their buffers).
  static std::vector<uint64_t> takeReleased();
};

}  // namespace hm
