/*
 * Collects the materials under the container, sorts the piece meshes into one group per material,
 * builds a merged object for each group, moves the child colliders over and then destroys the
 * container. The merged objects are created beside the container, not under it, so they outlive
 * it. Destruction has to come last, because meshes, matrices and colliders are all read from the
 * pieces.
 */
#include "game/citymap/MeshCombine.h"

#include <memory>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace hm::game {

namespace {

// A group can end up without entries, when its material is met only in a later slot or on a
// renderer without a mesh.
struct MaterialGroup {
    std::shared_ptr<Material> material;
    std::vector<CombineInstance> entries;
};

} // namespace

void MeshCombine::combine() {
    // While merging is switched off done_ stays false, so a later call can still merge.
    if (done_ || !MergingEnabled) return;
    done_ = true;
    GameObject* self = gameObject();
    const Matrix4x4 worldToLocal = transform()->worldToLocalMatrix();

    // Groups in the order their materials are first met, every slot of every renderer counted.
    std::vector<MaterialGroup> groups;
    // Matches by pointer, so two materials with equal names form two groups. The returned pointer
    // holds only until groups grows, which it no longer does once the material loop is over.
    auto groupOf = [&groups](const Material* m) -> MaterialGroup* {
        for (MaterialGroup& g : groups)
            if (g.material.get() == m) return &g;
        return nullptr;
    };
    for (MeshRenderer* renderer : self->getComponentsInChildren<MeshRenderer>())
        for (const std::shared_ptr<Material>& m : renderer->sharedMaterials())
            if (m && !groupOf(m.get())) groups.push_back({m, {}});

    for (MeshFilter* filter : self->getComponentsInChildren<MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        MeshRenderer* renderer = filter->getComponent<MeshRenderer>();
        // Only the renderer's first material decides the group of a piece.
        const std::shared_ptr<Material> first = renderer ? renderer->sharedMaterial() : nullptr;
        MaterialGroup* group = first ? groupOf(first.get()) : nullptr;
        if (!group) {
            // Such a piece would have nothing to be drawn with; it goes with the container.
            Debug::logWarning("MeshCombine: '" + filter->gameObject()->name() + "' has a mesh but no renderer or material");
            continue;
        }
        // Takes each vertex from the piece's space to the world and from there into the
        // container's space.
        group->entries.push_back({filter->sharedMesh(), 0, worldToLocal * filter->transform()->localToWorldMatrix()});
        renderer->setEnabled(false);
    }

    Transform* parent = transform()->parent();
    GameObject* firstMerged = nullptr;
    for (MaterialGroup& group : groups) {
        GameObject* merged = GameObject::create(CombinedMeshContainerName + " [" + group.material->name() + "]", parent);
        // The merged vertices are in container space, so copying the container's position and
        // rotation under the same parent puts them back in place; with the scale set to one, this
        // relies on an unscaled container.
        merged->transform()->setLocalPosition(transform()->localPosition());
        merged->transform()->setLocalRotation(transform()->localRotation());
        merged->transform()->setLocalScale(Vector3::one());
        merged->setLayer(self->layer());
        auto mesh = Mesh::create(merged->name());
        if (!group.entries.empty()) mesh->combineMeshes(group.entries, true, true);
        merged->addComponent<MeshFilter>()->setSharedMesh(mesh);
        auto* renderer = merged->addComponent<MeshRenderer>();
        renderer->setSharedMaterial(group.material);
        // The test is case-sensitive and matches anywhere in the material name.
        if (group.material->name().find("Glass") != std::string::npos) {
            renderer->shadowCastingMode = ShadowCastingMode::Off;
            renderer->receiveShadows = false;
        }
        if (!firstMerged) firstMerged = merged;
    }

    for (Collider* collider : self->getComponentsInChildren<Collider>()) {
        GameObject* holder = collider->gameObject();
        // Colliders on the container itself are not moved and go with it.
        if (holder == self) continue;
        // Without any merged object the holder is left with no parent, which still takes it out of
        // the container before that is destroyed.
        holder->transform()->setParent(firstMerged ? firstMerged->transform() : nullptr, true);
        holder->setName("Collider");
        if (auto* r = holder->getComponent<MeshRenderer>()) destroy(r);
        if (auto* f = holder->getComponent<MeshFilter>()) destroy(f);
    }
    destroy(self);
}

} // namespace hm::game
