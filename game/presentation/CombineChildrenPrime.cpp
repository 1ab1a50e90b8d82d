/*
 * Merges the meshes below this object into larger ones, separately for each material. Combine
 * first walks the mesh filters and sorts their pieces by material, destroying or hiding the
 * originals as it goes; it then cuts each material's pieces into groups by vertex count and builds
 * one mesh object per group. It runs after a delay from start, from CombineAllChilds on an object
 * above, or through the names registered in awake. These paths share the combined flag, which lets
 * a second run through only after RevertCombine.
 */
#include "game/presentation/CombineChildrenPrime.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CollectibleSpawn.h"

namespace hm::game {

void CombineChildrenPrime::awake() {
    registerInvokable("Combine", [this] { Combine(); });
    registerInvokable("CombineAllChilds", [this] { CombineAllChilds(); });
    registerInvokable("RevertCombine", [this] { RevertCombine(); });
}

void CombineChildrenPrime::start() {
    // combined can already be set here if CombineAllChilds on an object above came first.
    if (combineOnStart && !combined) startCoroutine(delayedCombine());
}

Coroutine CombineChildrenPrime::delayedCombine() {
    // Spread over frames: many scenery groups start together.
    if (frameToWait == 0) frameToWait = Random::range(5, 20);
    co_await waitFrames(frameToWait);
    Combine();
}

// Climbs from the object through its parents, so a mesh anywhere beneath a CollectibleSpawn stays
// out of the merge and keeps its own renderer.
bool CombineChildrenPrime::isCollectable(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->parent())
        if (o->getComponent<CollectibleSpawn>()) return true;
    return false;
}

void CombineChildrenPrime::Combine() {
    if (combined) {
        Debug::logError("The object has already combined!");
        return;
    }
    combined = true;
    const Matrix4x4 W = transform()->worldToLocalMatrix();

    // Materials in the order they were first met, each with its pieces in hierarchy order.
    std::vector<std::shared_ptr<Material>> materials;
    // The map sorts by address, not by first meeting, so the vector above supplies the order. Its
    // shared pointers also keep these keys valid once the owners are destroyed.
    std::map<const Material*, std::vector<CombineInstance>> table;
    std::vector<Ref<MeshFilter>> filters;
    for (MeshFilter* f : getComponentsInChildren<MeshFilter>(false)) filters.emplace_back(f);
    const bool deferDestroy = combineOnStart;
    for (const Ref<MeshFilter>& ref : filters) {
        MeshFilter* filter = ref.get();
        if (!filter) continue;
        GameObject* owner = filter->gameObject();
        if (isCollectable(owner)) continue;
        auto* renderer = owner->getComponent<MeshRenderer>();
        if (!renderer || !renderer->enabled() || !filter->sharedMesh()) continue;
        // Holds the mesh itself, since the filter it came from may be destroyed below before the
        // merge reads it.
        const std::shared_ptr<Mesh> mesh = filter->sharedMesh();
        // Piece to world, then world to this object: with this object unrotated and unscaled at
        // (10, 0, 0), a piece at world (12, 0, 0) lands at (2, 0, 0).
        const Matrix4x4 M = W * filter->transform()->localToWorldMatrix();
        const auto& slots = renderer->sharedMaterials();
        const int subCount = mesh->subMeshCount();
        for (std::size_t s = 0; s < slots.size(); ++s) {
            const auto& material = slots[s];
            if (!material) continue;
            auto [it, fresh] = table.try_emplace(material.get());
            if (fresh) materials.push_back(material);
            // Material slots beyond the last submesh reuse that submesh: with 2 submeshes, slot 2
            // becomes min(2, 1) = 1. The max keeps the index at 0 for a mesh that reports none.
            it->second.push_back({mesh, std::min(static_cast<int>(s), std::max(0, subCount - 1)), M});
        }
        if (destroyAfterOptimized) {
            if (deferDestroy)
                destroy(owner);
            else
                destroyImmediate(owner);
        } else {
            // The original keeps its other components and is just not drawn, which lets
            // RevertCombine bring it back; destroyed owners cannot return.
            renderer->setEnabled(false);
        }
    }

    GameObject* merged = GameObject::create(gameObject()->name() + "(Combine)");
    merged->transform()->setLocalScale(transform()->localScale());
    merged->transform()->setRotation(transform()->rotation());
    merged->transform()->setPosition(transform()->position());

    for (const auto& material : materials) {
        const std::vector<CombineInstance>& pieces = table[material.get()];
        std::vector<std::vector<CombineInstance>> groups;
        std::vector<CombineInstance> group;
        int sum = 0;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const int count = pieces[i].mesh->vertexCount();
            sum += count;
            // The piece that breaks the limit opens the next group. With a limit of 100, pieces of
            // 40, 50 and 30 sum to 40, 90 and 120, giving the groups 40 + 50 and 30. A piece over
            // the limit by itself still gets a group.
            if (sum > kMaxVertices) {
                if (i == 0) Debug::logError("Single mesh contains too many vertices");
                if (!group.empty()) groups.push_back(std::move(group));
                group = {pieces[i]};
                sum = count;
            } else {
                group.push_back(pieces[i]);
            }
        }
        // The loop stores a group only when a further piece overflows it, so the last one is still
        // open here.
        if (!group.empty()) groups.push_back(std::move(group));

        GameObject* prototype = GameObject::create("Combined mesh", merged->transform());
        prototype->isStatic = true;
        prototype->addComponent<MeshFilter>();
        prototype->addComponent<MeshRenderer>();
        if (addMeshColliderAfter) prototype->addComponent<MeshCollider>();
        for (const auto& g : groups) {
            GameObject* copy = instantiate(prototype, prototype->transform()->position(), prototype->transform()->rotation());
            copy->isStatic = true;
            auto* renderer = copy->getComponent<MeshRenderer>();
            renderer->setSharedMaterial(material);
            const std::shared_ptr<Material> own = renderer->material();
            // Reads the name from the renderer, so the material has to be assigned first. The one
            // named ground material goes on layer 8, everything else on 26.
            copy->setLayer(own && own->name() == "planetGroundMaterial (Instance)" ? 8 : 26);
            auto mesh = Mesh::create(gameObject()->name() + " combined");
            mesh->combineMeshes(g, true, true);
            copy->getComponent<MeshFilter>()->setMesh(mesh);
            renderer->shadowCastingMode = ShadowCastingMode::Off;
            renderer->receiveShadows = receiveShadow;
            if (addMeshColliderAfter)
                if (auto* collider = copy->getComponent<MeshCollider>()) collider->setSharedMesh(mesh);
        }
        // The prototype is only the template for the copies and never gets a mesh of its own.
        destroyImmediate(prototype);
    }
}

void CombineChildrenPrime::CombineAllChilds() {
    // The search includes this object, hence the test. Inactive children are combined too, and one
    // that is already combined just logs its error.
    for (CombineChildrenPrime* other : getComponentsInChildren<CombineChildrenPrime>(true))
        if (other != this) other->Combine();
    // If start has not run yet, these two lines keep this object from merging its children's
    // meshes a second time.
    setEnabled(false);
    combineOnStart = false;
}

void CombineChildrenPrime::RevertCombine() {
    if (!combined) {
        Debug::logError("The object have not combined yet!");
        return;
    }
    combined = false;
    // Turns on whatever renderer is disabled below this object, inactive children included,
    // without a record of which ones Combine had hidden.
    for (Renderer* r : getComponentsInChildren<Renderer>(true))
        if (!r->enabled()) r->setEnabled(true);
}

} // namespace hm::game
