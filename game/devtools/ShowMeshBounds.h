#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace hm::game {

// Shows an object's bounds as two see-through boxes: the mesh's local bounds in red (a child of
// the object) and the renderer's world bounds in green (free-standing), refreshed after every
// frame's updates.
class ShowMeshBounds : public Behaviour {
    HM_COMPONENT(ShowMeshBounds)

public:
    Ref<GameObject> m_MeshBounds;
    Ref<GameObject> m_RendererBounds;
    std::shared_ptr<Mesh> m_Mesh;
    Ref<Renderer> m_Renderer;

protected:
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
};

} // namespace hm::game
