#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace hm::game {

// Turns the pieces under its object into one mesh per material when it starts, keeps their
// colliders (moved under the first merged object) and destroys the pieces with its own object.
class MeshCombine : public Behaviour {
    HM_COMPONENT(MeshCombine)

public:
    // Switched by the device-quality step and the "merge" console command; read when a container
    // starts.
    static inline bool MergingEnabled = true;

    std::string CombinedMeshContainerName = "CombinedMesh";

    // The merge itself (start calls it once).
    void combine();

protected:
    void start() override { combine(); }
    bool usesFrameUpdates() const override { return false; }

private:
    bool done_ = false;
};

} // namespace hm::game
