#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Mesh.h"

namespace hm::game {

// A mesh utility: welds vertices that lie closer together than a threshold.
class MeshTools : public Behaviour {
    HM_COMPONENT(MeshTools)

public:
    std::shared_ptr<Mesh> mesh;
    // Compared with the squared distance of two vertices.
    float threshold = 0.0f;
    // Edge of the spatial buckets, in mesh units; vertices in different buckets are never welded.
    float bucketStep = 0.0f;

    // Rewrites the mesh in place: kept positions, remapped triangles (one sub-mesh), fresh normals.
    // Other vertex data is dropped. A bucket step of 0 or less is refused with a logged error.
    void AutoWeld(Mesh& target) const;

protected:
    bool usesFrameUpdates() const override { return false; }
};

} // namespace hm::game
