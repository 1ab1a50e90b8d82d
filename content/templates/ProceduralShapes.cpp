/*
 * Turns a look, a colour and a scale into child objects made of primitive meshes. addLook picks
 * the primitives and their placement, and addShape builds each one with a material from
 * colouredMaterial.
 */
#include "content/templates/ProceduralShapes.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

namespace hm::content {

Color colorFromHex(const std::string& hex) { return Color::fromHex(hex).value_or(Color::magenta()); }

// Works on a copy because tinting the default material itself would recolour everything else that
// uses it. Each call makes a new material, so two shapes of one colour still have separate ones.
std::shared_ptr<Material> colouredMaterial(Color color) {
    auto m = Material::copy(*Material::defaultMaterial());
    m->setColor(color);
    return m;
}

GameObject* addShape(GameObject* parent, PrimitiveType type, Color color, Vector3 scale, Vector3 localPosition,
                     Quaternion localRotation, const std::string& name) {
    // Parented at creation, so the position, rotation and scale set below are relative to the
    // parent.
    GameObject* go = GameObject::create(name, parent->transform());
    go->addComponent<MeshFilter>()->setSharedMesh(PrimitiveMeshes::get(type));
    go->addComponent<MeshRenderer>()->setSharedMaterial(colouredMaterial(color));
    go->transform()->setLocalPosition(localPosition);
    go->transform()->setLocalRotation(localRotation);
    go->transform()->setLocalScale(scale);
    return go;
}

void addLook(GameObject* parent, Look look, Color color, Vector3 scale) {
    switch (look) {
    case Look::Sphere: addShape(parent, PrimitiveType::Sphere, color, scale); break;
    case Look::Capsule:
        // The capsule mesh is 2 units tall: half its height lifts it onto the ground.
        addShape(parent, PrimitiveType::Capsule, color, scale, {0, scale.y, 0});
        break;
    case Look::Cylinder: addShape(parent, PrimitiveType::Cylinder, color, scale, {0, scale.y, 0}); break;
    // A unit cube is raised by half its height: one 0.3 high moves up 0.15.
    case Look::Cube: addShape(parent, PrimitiveType::Cube, color, scale, {0, scale.y * 0.5f, 0}); break;
    case Look::Quad: addShape(parent, PrimitiveType::Quad, color, scale, {0, 1.5f, 0}); break;
    case Look::Cone: addShape(parent, PrimitiveType::Cone, color, scale); break;
    case Look::Diamond:
        addShape(parent, PrimitiveType::Cube, color, scale, {0, scale.y, 0}, Quaternion::euler(45, 0, 45));
        break;
    // Here the scale is an overall size. With {1, 1, 2} the body is a capsule 1.4 long, turned to
    // lie along z at height 1, and the rotor is a bar 2.8 wide at height 1.6. The rotor stays dark
    // grey whatever colour is passed.
    case Look::Helicopter: {
        addShape(parent, PrimitiveType::Capsule, color, {scale.x * 0.5f, scale.z * 0.35f, scale.x * 0.5f},
                 {0, scale.y, 0}, Quaternion::euler(90, 0, 0), "Body");
        addShape(parent, PrimitiveType::Cube, Color{0.2f, 0.2f, 0.2f, 1}, {scale.z * 1.4f, 0.05f, 0.3f},
                 {0, scale.y * 1.6f, 0}, Quaternion::identity(), "Rotor");
        break;
    }
    }
}

} // namespace hm::content
