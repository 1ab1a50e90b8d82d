/*
 * Builds two marker cubes once in start() and refits them in lateUpdate(), using the size of the
 * bounds directly as the cube's scale. The mesh box is a child and takes local bounds, so the
 * object's own transform carries it along. The renderer box has no parent and takes world bounds,
 * so its local scale is also its world scale.
 */
#include "game/devtools/ShowMeshBounds.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace hm::game {

namespace {

GameObject* markerCube(const std::shared_ptr<Material>& material) {
    GameObject* cube = GameObject::createPrimitive(PrimitiveType::Cube);
    // A marker is only for looking at: with its collider on, it would take part in physics around
    // the measured object.
    if (auto* collider = cube->getComponent<Collider>()) collider->setEnabled(false);
    if (auto* renderer = cube->getComponent<Renderer>()) renderer->setSharedMaterial(material);
    return cube;
}

} // namespace

void ShowMeshBounds::start() {
    auto red = Material::create(Shader::find("Transparent/Diffuse"));
    red->setColor(Color(1, 0, 0, 0.2f));
    // A copy, not a second pointer: setting green on a shared material would recolour the red box
    // too.
    auto green = std::make_shared<Material>(*red);
    green->setColor(Color(0, 1, 0, 0.2f));

    GameObject* meshCube = markerCube(red);
    meshCube->setName("MeshBounds");
    meshCube->transform()->setParent(transform(), false);
    meshCube->transform()->setLocalPosition(Vector3());
    meshCube->transform()->setLocalRotation(Quaternion::identity());
    m_MeshBounds = meshCube;

    GameObject* rendererCube = markerCube(green);
    rendererCube->setName("RendererBounds");
    rendererCube->transform()->setLocalRotation(Quaternion::identity());
    m_RendererBounds = rendererCube;

    if (auto* filter = gameObject()->getComponent<MeshFilter>()) m_Mesh = filter->sharedMesh();
    // Runs after the filter lookup, so the skinned mesh wins when the object has both.
    if (auto* skinned = gameObject()->getComponent<SkinnedMeshRenderer>()) m_Mesh = skinned->sharedMesh();
    m_Renderer = gameObject()->getComponent<Renderer>();
}

void ShowMeshBounds::lateUpdate() {
    if (GameObject* cube = m_MeshBounds.get(); cube && m_Mesh) {
        cube->transform()->setLocalPosition(m_Mesh->bounds().center);
        cube->transform()->setLocalScale(m_Mesh->bounds().size());
    }
    if (GameObject* cube = m_RendererBounds.get())
        if (const Renderer* renderer = m_Renderer.get()) {
            const Bounds world = renderer->bounds();
            cube->transform()->setPosition(world.center);
            cube->transform()->setLocalScale(world.size());
        }
}

void ShowMeshBounds::onDestroy() {
    // The world-bounds box has no parent: it would outlive the object it measures.
    if (GameObject* cube = m_RendererBounds.get()) destroy(cube);
}

} // namespace hm::game
